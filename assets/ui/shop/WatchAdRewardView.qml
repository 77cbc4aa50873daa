import QtQuick
import Tovenmark

// Coins for a video, when the player cannot pay for a table.
Popup {
    term: "Not Enough Coins"
    sheetHeight: 900

    Well {
        x: 33; y: 96; width: 864; height: 420; radius: Theme.radiusCard; clip: true

        Art { anchors.centerIn: parent; sprite: "decor/mandala"; width: 760; height: 760; opacity: 0.08 }
        Rays { anchors.centerIn: parent; opacity: 0.7 }
        Art { anchors.centerIn: parent; sprite: "effects/glow"; width: 760; height: 760; opacity: 0.8 }
        Art { anchors.centerIn: parent; width: 330; height: 300; fit: true; sprite: "shop/coins-3" }
        Slab {
            x: 596; y: 300; width: 240; height: 90; radius: 45; lip: 6; tone: Theme.saffron

            Row {
                anchors.centerIn: parent; anchors.verticalCenterOffset: -3; spacing: 8
                Art { width: 56; height: 56; sprite: "icons/coin"; anchors.verticalCenter: parent.verticalCenter }
                Label { text: "600"; size: 44; color: Theme.gold; edge: Theme.saffron[3]; outline: 4 }
            }
        }
    }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: 590 }
        term: "Watch a video and get 600 coins!"; maxWidth: 820; wrap: true; size: 38; color: Theme.ink; drop: 0
    }
    GameButton {
        objectName: "buttonWatchAd"
        x: 215; y: 680; width: 500; height: 150; term: "WATCH"; icon: "icons/video"; iconSize: 84; tone: Theme.green
    }
}
