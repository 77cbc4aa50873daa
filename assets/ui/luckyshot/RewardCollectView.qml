import QtQuick
import Tovenmark

// What the ring paid, until the player collects it.
Popup {
    term: "Nice Shot !"
    closable: false
    sheetWidth: 820; sheetHeight: 760

    Art { x: 100; y: 60; width: 580; height: 400; sprite: "effects/rays"; opacity: 0.45 }
    Art { x: 190; y: 90; width: 400; height: 340; sprite: "effects/glow"; opacity: 0.8 }
    Art { objectName: "prizeImage"; x: 280; y: 130; width: 220; height: 220; fit: true }
    Label { objectName: "prizeText"; anchors.horizontalCenter: parent.horizontalCenter; y: 380; size: Theme.title; color: Theme.ink; drop: 0; maxWidth: 700 }
    Rim { objectName: "highLightObj"; x: 176; y: parent.height - 206; width: 448; height: 158; radius: 44 }
    GameButton {
        objectName: "collectButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 60 }
        width: 420; height: 132; term: "COLLECT"; tone: Theme.green
    }
    Item { objectName: "coinCollect"; width: parent.width; height: parent.height }
}
