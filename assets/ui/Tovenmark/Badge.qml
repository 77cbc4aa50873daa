import QtQuick
import Tovenmark

Slab {
    id: root
    property alias text: label.text
    property alias term: label.term
    width: Math.max(48, label.width + 28); height: 50; radius: 24; lip: 4
    tone: Theme.ruby; shadow: false

    Label { id: label; anchors { centerIn: parent; verticalCenterOffset: -2 } size: Theme.caption; edge: root.tone[3] }
}
