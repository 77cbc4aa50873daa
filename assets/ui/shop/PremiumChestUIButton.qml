import QtQuick
import Tovenmark

// One chest for sale, with a button that tells what it holds.
Item {
    id: root
    width: 320; height: 444

    Slab { anchors.fill: parent; radius: Theme.radiusCard; lip: 10; tone: Theme.blue }
    Plate {
        x: 14; y: 14; width: 292; height: 250; radius: 28; from: Theme.blue[3]; to: Qt.darker(from, 1.3)

        Art { anchors.fill: parent; sprite: "effects/rays"; opacity: 0.55 }
        Art { anchors.centerIn: parent; width: 300; height: 300; sprite: "effects/glow-cool"; opacity: 0.7 }
        Art { objectName: "imageChestType"; anchors.centerIn: parent; anchors.verticalCenterOffset: 10; width: 230; height: 211; fit: true }
    }
    Label {
        objectName: "textChestType"
        anchors.horizontalCenter: parent.horizontalCenter; y: 296 - height / 2
        maxWidth: 290; size: 32; color: Theme.gold; edge: Theme.blue[3]; outline: 3
    }
    GameButton {
        objectName: "buttonChestInfo"
        x: 240; y: 22; width: 66; height: 70; radius: 33; lip: 6; icon: "icons/info"; tone: Theme.teal
    }
    Badge { objectName: "textOfferPercentage"; x: 10; y: -14; tone: Theme.ruby }
    GameButton {
        objectName: "buttonBuyChest"
        x: 18; y: 340; width: 284; height: 92; radius: 24; lip: 8; size: 36; tone: Theme.green
    }
}
