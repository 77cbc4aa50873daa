import QtQuick
import Tovenmark

Item {
    id: root
    property bool isOnTurn
    objectName: "seat"
    width: 200; height: 180

    Art { objectName: "activeBg"; visible: false; anchors.centerIn: holder; sprite: "effects/soft"; width: 250; height: 250 }
    Item {
        id: holder
        objectName: "playerProfile"
        x: 36; y: 12; width: 128; height: 128
        TurnPortrait { width: 128; isOnTurn: root.isOnTurn; badgeSize: 54; badgeCentre: Qt.point(120, 104) }
    }
    Label { objectName: "textPlayerName"; anchors.horizontalCenter: parent.horizontalCenter; y: 162 - height / 2; size: Theme.caption; maxWidth: 176; leastScale: 0.85 }
}
