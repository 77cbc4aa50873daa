import QtQuick
import Tovenmark

Popup {
    id: root
    property string key

    component Possible: Slab {
        id: tile
        property alias text: amount.text
        property alias sprite: picture.sprite
        property alias term: name.term
        width: 272; height: 260; radius: Theme.radiusControl

        Plate { x: 12; y: 54; width: 248; height: 184; radius: 18; from: tile.tone[3]; to: Qt.darker(from, 1.2) }
        Label { id: name; anchors.centerIn: parent; anchors.verticalCenterOffset: -101; maxWidth: 240; size: Theme.caption; edge: tile.tone[3]; outline: 2.5 }
        Art { id: picture; x: 46; y: 46; width: 180; height: 165 }
        Label { id: amount; anchors.horizontalCenter: parent.horizontalCenter; y: 182; size: 38; color: Theme.gold; outline: 4 }
    }
    component OpenButton: GameButton {
        id: button
        property string currency
        property alias price: price.data
        y: 1040; width: 420; height: 176

        Label { anchors.centerIn: parent; anchors.verticalCenterOffset: -40; term: "Open Now"; maxWidth: 370; size: 38; edge: button.interactable ? button.tone[3] : Theme.slate[3]; outline: 3 }
        Row {
            id: price
            anchors.horizontalCenter: parent.horizontalCenter; y: 76; spacing: 12

            Art { width: 72; height: 72; sprite: button.currency }
        }
    }
    component Price: Label { anchors.verticalCenter: parent.verticalCenter; size: Theme.title; outline: 3 }

    sheetHeight: 1300

    Well {
        x: 33; y: 96; width: 864; height: 440; radius: Theme.radiusCard; clip: true

        Art { anchors.centerIn: parent; sprite: "decor/mandala"; width: 760; height: 760; opacity: 0.08 }
        Rays { objectName: "rays"; anchors.centerIn: parent; opacity: 0.7 }
        Art { anchors.centerIn: parent; sprite: "effects/glow-cool"; width: 860; height: 860 }
        Art { objectName: "chestImage"; x: 222; y: 34; width: 420; height: 385 }
        Art { x: 716; y: 316; width: 100; height: 100; sprite: root.key }
        Label { objectName: "youKeysNumberText"; x: 830 - width; y: 368; size: Theme.button; color: Theme.gold; outline: 4 }
        Label { x: 836 - width; y: 272; term: "Your keys"; maxWidth: 180; size: Theme.caption; color: Theme.mist }
    }
    Label {
        objectName: "chestDescription"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: 606 }
        maxWidth: 820; wrap: true; size: 36; color: Theme.ink; drop: 0
    }
    Art { x: 150; y: 692; width: 160; height: 24; sprite: "decor/flourish" }
    Art { x: 620; y: 692; width: 160; height: 24; sprite: "decor/flourish"; mirror: true }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: 702 }
        term: "Holds up to"; maxWidth: 280; size: Theme.caption; color: Theme.saffron[3]; drop: 0
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 742; spacing: Theme.gap

        Possible { objectName: "possibleCoins"; term: "Coins"; sprite: "shop/coins-1"; tone: Theme.saffron }
        Possible { objectName: "possibleGems"; term: "Gems"; sprite: "shop/gems-1"; tone: Theme.violet }
        Possible { objectName: "possibleCards"; term: "Cards"; sprite: "shop/cards"; tone: Theme.blue }
    }
    OpenButton {
        objectName: "buttonOpenWithGems"; x: 33; currency: "icons/gem"
        price: Price { objectName: "requiredGemsNumberText" }
    }
    OpenButton {
        objectName: "buttonOpenWithKeys"; x: 477; currency: root.key; tone: Theme.green
        price: Price { objectName: "requiredKeysNumberText" }
    }
    Touchable { objectName: "buttonGemsHint"; visible: false; x: 477; y: 1040; width: 420; height: 176 }
    Slab {
        id: hint
        objectName: "gemsHint"
        x: 20; y: 916; width: 620; height: 96; tone: Theme.ruby; lip: 6; opacity: 0

        Art { x: 186; y: 82; width: 72; height: 56; rotation: 180; sprite: "effects/arrow-head"; color: Theme.ruby[3] }
        Label { anchors.centerIn: parent; anchors.verticalCenterOffset: -3; term: "Short of keys? Open it with gems!"; maxWidth: 570; edge: Theme.ruby[3]; outline: 2 }
        Clip {
            name: "hint"
            PropertyAction { target: hint; property: "opacity"; value: 1 }
            NumberAnimation { target: hint; property: "scale"; from: 0.7; to: 1; duration: 260; easing.type: Easing.OutBack }
            PauseAnimation { duration: 1600 }
            NumberAnimation { target: hint; property: "opacity"; to: 0; duration: 240 }
        }
    }
    Art { objectName: "handAnimation"; visible: false; x: 740; y: 1130; width: 170; height: 170; sprite: "icons/hand" }
}
