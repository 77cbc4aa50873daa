import QtQuick
import Tovenmark

// One daily deal: the item on the colour of its rarity, its cards, the deal's price and the price without it.
Slab {
    id: root
    property int rarity: 0
    readonly property real footY: 58 + 200 + 58
    width: 312; height: 560; radius: Theme.radiusControl
    tone: [Theme.slate, Theme.blue, Theme.violet][rarity] || Theme.slate

    Label {
        objectName: "textRarity"
        anchors.horizontalCenter: parent.horizontalCenter; y: 12
        maxWidth: 280; size: Theme.caption; edge: root.tone[3]; outline: 2.5
    }
    Plate {
        x: 12; y: 58; width: 288; height: 200; radius: 18; from: root.tone[3]; to: Qt.darker(from, 1.2)

        Art { anchors.fill: parent; sprite: "effects/rays"; opacity: lock.visible ? 0.25 : 0.8 }
        Art {
            objectName: "imageItem"
            anchors.centerIn: parent; width: 164; height: width; fit: true
            color: lock.visible ? "#D0D6DC" : "white"
        }
        Art { id: lock; objectName: "imageLock"; x: 6; y: 8; width: 56; height: 56; sprite: "icons/lock" }
        Art {
            property alias text: level.text
            objectName: "textCurrentLevel"
            x: 6; y: 6; width: 68; height: 68; sprite: "icons/level"

            Label { id: level; anchors.centerIn: parent; size: Theme.caption; outline: 2 }
        }
    }
    Label {
        objectName: "textName"
        anchors.horizontalCenter: parent.horizontalCenter; y: 262
        maxWidth: 288; edge: root.tone[3]; outline: 2.5
    }
    Bar {
        objectName: "cardAmountFill"
        x: 18; y: root.footY; width: 276; height: 44

        Label { objectName: "currentAmountOfCards"; anchors.centerIn: parent; size: Theme.caption; outline: 2.5; maxWidth: 250 }
    }
    Label {
        objectName: "textCardsLeftOrNewCard"
        anchors.horizontalCenter: parent.horizontalCenter; y: root.footY + 52
        maxWidth: 288; size: 26; color: Theme.gold; edge: root.tone[3]; outline: 2
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter; y: root.footY + 92; spacing: 6

        Art { width: 34; height: 34; sprite: "icons/gem"; opacity: 0.8 }
        Label {
            objectName: "textOldPrice"
            size: Theme.caption; color: Theme.mist; edge: root.tone[3]; outline: 2

            // Struck through: this is what the cards cost without the deal.
            Rectangle { anchors.verticalCenter: parent.verticalCenter; x: -4; width: parent.width + 8; height: 4; radius: 2; color: Theme.ruby[1]; rotation: -8 }
        }
    }
    GameButton {
        objectName: "buttonBuyDeal"
        x: 16; y: root.height - 104; width: 280; height: 90; radius: 22; lip: 8; size: 38
        icon: "icons/gem"; tone: Theme.green
    }
}
