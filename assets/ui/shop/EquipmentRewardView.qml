import QtQuick
import Tovenmark

// The puck set that came with the pack.
Popup {
    sheetHeight: 980
    // The title names the puck set as it is given, in its own casing.
    capitalTitle: false

    Well {
        x: 33; y: 96; width: 864; height: 480; radius: Theme.radiusCard; clip: true

        Art { anchors.centerIn: parent; sprite: "decor/mandala"; width: 760; height: 760; opacity: 0.08 }
        Rays { anchors.centerIn: parent; opacity: 0.8 }
        Art { anchors.centerIn: parent; sprite: "effects/glow-cool"; width: 860; height: 860 }
        Art { objectName: "rewardImage"; anchors.centerIn: parent; width: 340; height: 340; fit: true }
    }
    Label {
        objectName: "rewardNameText"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: 636 }
        maxWidth: 820; size: Theme.title; color: Theme.ink; drop: 0
    }
    Label {
        objectName: "rewardRarityText"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: 700 }
        maxWidth: 820; size: Theme.body; color: Theme.saffron[3]; drop: 0
    }
    GameButton {
        objectName: "buttonCollect"
        x: 215; y: 770; width: 500; height: 140; term: "COLLECT"; tone: Theme.green
    }
}
