import QtQuick
import Tovenmark

Art {
    property alias text: number.text
    objectName: "currentLevel"
    x: 14; y: 60; width: 76; height: 76; sprite: "icons/level"

    Label { id: number; anchors.centerIn: parent; size: Theme.caption; outline: 2 }
}
