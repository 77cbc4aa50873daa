import QtQuick
import Tovenmark

// Asks a guest to sign in, for gems.
Popup {
    term: "Play With Friends"
    sheetWidth: 900; sheetHeight: 900

    Art { x: parent.width / 2 - 250; y: 70; width: 500; height: 360; sprite: "effects/glow"; opacity: 0.6 }
    Art { x: parent.width / 2 - 130; y: 110; width: 260; height: 260; sprite: "icons/friends" }
    Label {
        x: 60; y: 410; width: parent.width - 120
        term: "Sign in to play with your friends and keep your progress."; wrap: true; size: Theme.button; color: Theme.ink; drop: 0
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter; y: 560; spacing: 16
        Art { width: 84; height: 84; sprite: "icons/gem" }
        Label { anchors.verticalCenter: parent.verticalCenter; text: "+100"; size: Theme.title; color: Theme.gold; outline: 4 }
    }
    GameButton {
        objectName: "buttonLoginFacebook"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 52 }
        width: 620; height: 132; term: "Sign in with friends"; icon: "icons/friends"; tone: Theme.blue
    }
}
