import QtQuick
import Tovenmark

// The pack that ends the advertisements, with the puck set that comes with it.
Item {
    width: 1008; height: 360

    Slab { anchors.fill: parent; radius: Theme.radiusCard; lip: 12; tone: Theme.teal }
    Art { x: 30; y: 40; width: 260; height: 260; fit: true; sprite: "shop/remove-ads" }
    Label { x: 320; y: 56 - height / 2; term: "No More Ads"; maxWidth: 420; size: Theme.title; edge: Theme.teal[3]; outline: 4; align: 0 }
    Label { x: 320; y: 112 - height / 2; term: "And a puck set of your own"; maxWidth: 420; size: Theme.caption; color: Theme.ivory; edge: Theme.teal[3]; outline: 2; align: 0 }
    Plate {
        x: 320; y: 150; width: 360; height: 170; radius: 26; from: Theme.teal[3]; to: Qt.darker(from, 1.3)

        Art { objectName: "rewardImage"; x: 10; y: 10; width: 150; height: 150; fit: true }
        Label { objectName: "rewardNameText"; x: 170; y: 60 - height / 2; maxWidth: 180; size: 30; color: Theme.gold; edge: Theme.teal[3]; outline: 3; align: 0 }
        Label { objectName: "rewardRarityText"; x: 170; y: 108 - height / 2; maxWidth: 180; size: Theme.caption; color: Theme.mist; align: 0 }
    }
    Badge { objectName: "textOffer"; x: 884; y: -16; tone: Theme.ruby }
    GameButton {
        objectName: "buttonBuyRemoveAds"
        x: 716; y: 216; width: 268; height: 104; radius: 26; lip: 8; size: 38; tone: Theme.green
    }
}
