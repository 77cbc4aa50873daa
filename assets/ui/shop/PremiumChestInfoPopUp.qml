import QtQuick
import Tovenmark

// What a chest of the shop can hold.
Popup {
    component Amount: Label { anchors.horizontalCenter: parent.horizontalCenter; y: 182; size: 38; color: Theme.gold; outline: 4 }
    component Possible: Slab {
        id: tile
        property alias sprite: picture.sprite
        property alias term: name.term
        width: 272; height: 260; radius: Theme.radiusControl

        Plate { x: 12; y: 54; width: 248; height: 184; radius: 18; from: tile.tone[3]; to: Qt.darker(from, 1.2) }
        Label { id: name; anchors.centerIn: parent; anchors.verticalCenterOffset: -101; maxWidth: 240; size: Theme.caption; edge: tile.tone[3]; outline: 2.5 }
        Art { id: picture; x: 56; y: 56; width: 160; height: 145; fit: true }
    }

    sheetHeight: 1340

    Well {
        x: 33; y: 96; width: 864; height: 400; radius: Theme.radiusCard; clip: true

        Art { anchors.centerIn: parent; sprite: "decor/mandala"; width: 760; height: 760; opacity: 0.08 }
        Rays { anchors.centerIn: parent; opacity: 0.7 }
        Art { anchors.centerIn: parent; sprite: "effects/glow-cool"; width: 860; height: 860 }
        Art { objectName: "imageChestType"; x: 232; y: 20; width: 400; height: 367; fit: true }
    }
    Art { x: 150; y: 532; width: 160; height: 24; sprite: "decor/flourish" }
    Art { x: 620; y: 532; width: 160; height: 24; sprite: "decor/flourish"; mirror: true }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: 542 }
        term: "Holds up to"; maxWidth: 280; size: Theme.caption; color: Theme.saffron[3]; drop: 0
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 582; spacing: Theme.gap

        Possible { term: "Coins"; sprite: "shop/coins-3"; tone: Theme.saffron; Amount { objectName: "textCoinsUpto" } }
        Possible { term: "Gems"; sprite: "shop/gems-3"; tone: Theme.violet; Amount { objectName: "textGemsUpto" } }
        Possible { term: "Cards"; sprite: "shop/cards"; tone: Theme.blue; Amount { objectName: "textCommonCardsUpto" } }
    }
    Slab {
        id: guaranteed
        objectName: "imageGuaranteedCard"
        property int rarity: 0
        x: 33; y: 870; width: 864; height: 140; radius: Theme.radiusControl
        tone: [Theme.slate, Theme.blue, Theme.violet][rarity] || Theme.slate

        Art { x: 24; y: 14; width: 90; height: 104; fit: true; sprite: "shop/card-back" }
        Label { x: 134; y: 40 - height / 2; term: "Guaranteed"; maxWidth: 420; size: Theme.caption; color: Theme.ivory; edge: guaranteed.tone[3]; outline: 2; align: 0 }
        Label { objectName: "textGuaranteedCardRarity"; x: 134; y: 84 - height / 2; maxWidth: 420; size: 38; color: Theme.gold; edge: guaranteed.tone[3]; outline: 3; align: 0 }
        Label { objectName: "textGuaranteedCardAmount"; x: 830 - width; y: 64 - height / 2; size: Theme.title; color: Theme.gold; edge: guaranteed.tone[3]; outline: 4 }
    }
    Badge { objectName: "textOfferPercentage"; x: 680; y: 1050; z: 1; tone: Theme.ruby }
    GameButton {
        objectName: "buttonOpenPremiumChest"
        x: 215; y: 1070; width: 500; height: 150; tone: Theme.green
    }
}
