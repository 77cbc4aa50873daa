import QtQuick
import Tovenmark

TeamPanelFrame {
    id: root
    width: 420; height: 276

    TeamSeat2v2 { x: 10; isOnTurn: root.isOnTurn }
    TeamSeat2v2 { x: 210; isOnTurn: root.isOnTurn }
    Pane {
        objectName: "imageCoinCountBG2v2"
        x: 16; y: 186; width: 388; height: 68; radius: 34

        Well { anchors { fill: parent; margins: 2 } opacity: 0.85 }
        TeamScore { width: 220 }
        Item {
            objectName: "pointsView"; visible: false
            anchors.fill: parent
            Label { objectName: "textScorePoints"; anchors.centerIn: parent; markup: true; size: 40; color: Theme.gold; maxWidth: 300; scale: 0.76 }
        }
        QueenSlot { objectName: "queenSlot"; x: 324; y: 6 }
    }
    overlay: [
        // Both hang inside the panel, clear of the room's title above it and of the pot beside it: the inner seat's
        // from its portrait, the outer seat's lower down, each body over its own panel.
        SpeechBubble { objectName: "chatView"; x: 110; y: root.mirrored ? 116 : 196 },
        SpeechBubble { objectName: "chatView"; x: 310; y: root.mirrored ? 196 : 116; opensLeft: true }
    ]
}
