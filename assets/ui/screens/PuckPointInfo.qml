import QtQuick
import Tovenmark

Item {
    property alias sprite: piece.sprite
    width: 140; height: 56

    Well { anchors.fill: parent }
    Pane { x: 4; y: 4; width: 48; height: 48; radius: 24; color: Theme.mist }
    Art { id: piece; x: 6; y: 6; width: 44; height: 44 }
    Label { objectName: "puckPoints"; anchors { centerIn: parent; horizontalCenterOffset: 22 } size: Theme.body; color: Theme.gold }
}
