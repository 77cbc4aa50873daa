import QtQuick
import Tovenmark

// What the starter pack holds and costs.
Item {
    id: root
    width: 1008; height: 440

    Slab { anchors.fill: parent; radius: Theme.radiusCard; lip: 12; tone: Theme.ruby }
    Item {
        anchors { fill: parent; margins: 6; bottomMargin: 18 }
        clip: true

        Art { x: -80; y: -160; width: 700; height: 700; sprite: "decor/mandala"; opacity: 0.12 }
        Art { x: -60; y: -120; width: 560; height: 560; sprite: "effects/glow"; opacity: 0.7 }
    }
    Art { x: 20; y: 70; width: 300; height: 300; fit: true; sprite: "shop/starter-pack" }
    Label {
        x: 340; y: 58 - height / 2; term: "Starter Pack"; maxWidth: 420; size: Theme.title
        edge: Theme.ruby[3]; outline: 4; align: 0
    }
    Item {
        objectName: "starterStriker"
        x: 340; y: 104; width: 400; height: 200

        Art { objectName: "imageStriker"; width: 128; height: 128 }
        Label { objectName: "textStrikerName"; x: 144; y: 26 - height / 2; maxWidth: 250; size: 32; color: Theme.gold; edge: Theme.ruby[3]; outline: 3; align: 0 }
        StrikerFigures { x: 144; y: 56; barWidth: 190; spacing: 4 }
    }
    Column {
        x: 340; y: 262; spacing: 6

        Row {
            spacing: 10
            Art { width: 56; height: 56; sprite: "icons/coin" }
            Label { objectName: "textPackCoins"; anchors.verticalCenter: parent.verticalCenter; size: 38; color: Theme.gold; edge: Theme.ruby[3]; outline: 3 }
        }
        Row {
            spacing: 10
            Art { width: 56; height: 56; sprite: "icons/gem" }
            Label { objectName: "textPackGems"; anchors.verticalCenter: parent.verticalCenter; size: 38; color: Theme.gold; edge: Theme.ruby[3]; outline: 3 }
        }
    }
    Badge { objectName: "textOffer"; x: 884; y: -16; tone: Theme.green }
    GameButton {
        objectName: "buttonBuyStarterPack"
        x: 716; y: 304; width: 268; height: 104; radius: 26; lip: 8; size: 38; tone: Theme.green
    }
}
