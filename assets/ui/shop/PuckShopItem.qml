import QtQuick
import Tovenmark

EquipmentCard {
    fullHeight: 600; showcaseHeight: 360

    Label {
        visible: !parent.locked && parent.height > 400
        anchors.centerIn: parent; anchors.verticalCenterOffset: 150
        term: "Tap a set to play with it"; maxWidth: 260; wrap: true; size: Theme.caption; edge: parent.tone[3]; outline: 2
    }
}
