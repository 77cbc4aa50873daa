import QtQuick
import Tovenmark

TeamPanelFrame {
    id: root
    readonly property real columnX: mirrored ? 18 : 206
    width: 396; height: 244

    Item {
        objectName: "seat"; z: 1
        anchors.fill: parent

        Art { objectName: "playerProfileGlow"; anchors.centerIn: portrait; sprite: "effects/soft"; width: 290; height: 290; color: "transparent" }
        TurnPortrait {
            id: portrait
            x: root.mirrored ? 202 : 18; y: 24
            isOnTurn: root.isOnTurn; rim: root.isOnTurn ? Theme.gold : Qt.darker(Theme.brass, 1.3)
        }
        // The name has the whole row beside the portrait's crown; a long one is cut short rather than shrunk away.
        Label {
            objectName: "textPlayerName"
            x: (root.mirrored ? 12 : 184) + (200 - width) / 2; y: 44 - height / 2
            size: Theme.body; maxWidth: 200; leastScale: 0.8
        }
    }
    Art {
        id: countWell
        objectName: "imageCoinCountBG"
        x: root.columnX; y: 78; width: 172; height: 68; sprite: "tiers/well-0"
        TeamScore { width: parent.width }
    }
    Art {
        objectName: "lowerWell"
        x: root.columnX; y: 154; width: 172; height: 68; sprite: countWell.sprite

        Item {
            id: points
            objectName: "pointsView"; visible: false
            anchors.fill: parent
            Label { objectName: "textScorePoints"; anchors.centerIn: parent; markup: true; size: 40; color: Theme.gold; maxWidth: 216; scale: 0.72 }
        }
    }
    QueenSlot { objectName: "queenSlot"; x: root.columnX + (points.visible ? 92 : 58); y: points.visible ? 84 : 160 }
    overlay: SpeechBubble { objectName: "chatView"; x: portrait.x + portrait.width / 2; y: 222; opensLeft: root.mirrored }
}
