import QtQuick
import Tovenmark

Popup {
    // An item in use, in the colour of its rarity.
    component Gear: Slab {
        id: gear
        property int rarity: 0
        y: 340; height: 470; radius: Theme.radiusCard
        tone: [Theme.panel, Theme.blue, Theme.violet][rarity]

        Art { x: (gear.width - width) / 2; y: 0; width: 260; height: 230; sprite: "effects/glow-cool" }
    }
    component Stat: Item {
        property alias icon: art.sprite
        property alias fillName: bar.objectName
        width: 440; height: 48

        Art { id: art; width: 48; height: 48; fit: true }
        Bar { id: bar; x: 64; y: 8; width: 376; height: 32; tone: Theme.saffron }
    }
    component Figure: Well {
        property alias icon: art.sprite
        property alias textName: label.objectName
        width: 850; height: 80; radius: Theme.radiusControl

        Art { id: art; x: 20; y: 10; width: 60; height: 60; fit: true }
        Label { id: label; x: 104; y: 40 - height / 2; maxWidth: 720; markup: true }
    }

    z: Layer.popup + 2
    term: "PROFILE"
    sheetHeight: 1300

    Avatar { objectName: "imageProfile"; x: 48; y: 104; width: 204; level: 1 }
    Label { objectName: "textProfileName"; x: 300; y: 166 - height / 2; maxWidth: 590; size: Theme.title; color: Theme.ink; drop: 0 }
    Bar { objectName: "fillImage"; x: 300; y: 222; width: 590; height: 56 }
    Label { objectName: "textXp"; x: 595 - width / 2; y: 249 - height / 2; maxWidth: 540; size: 30; outline: 2 }

    Gear {
        objectName: "strikerCard"
        x: 40; width: 510

        Art { objectName: "itemImage"; x: 175; y: 28; width: 160; height: 160 }
        Label { objectName: "itemName"; x: 255 - width / 2; y: 220 - height / 2; maxWidth: 460; outline: 2 }
        Label { objectName: "itemClass"; x: 255 - width / 2; y: 260 - height / 2; maxWidth: 460; size: 24; color: Theme.gold }
        Column {
            x: 35; y: 286; spacing: 6

            Stat { icon: "icons/power"; fillName: "statBar" }
            Stat { icon: "icons/aim"; fillName: "statBar" }
            Stat { icon: "icons/timer"; fillName: "statBar" }
        }
    }
    Gear {
        objectName: "puckCard"
        x: 574; width: 316

        Art { objectName: "itemImage"; x: 68; y: 90; width: 180; height: 180 }
        Label { objectName: "itemName"; x: 158 - width / 2; y: 320 - height / 2; maxWidth: 280; outline: 2 }
        Label { objectName: "itemClass"; x: 158 - width / 2; y: 360 - height / 2; maxWidth: 280; size: 24; color: Theme.gold }
    }
    Column {
        x: 40; y: 846; spacing: 14

        Figure { icon: "icons/trophy"; textName: "textGamesWon" }
        Figure { icon: "icons/star"; textName: "textGamesWonPercentage" }
        Figure { icon: "icons/flame"; textName: "textCurrentWinStreak" }
        Figure { icon: "icons/crown"; textName: "textBestWinStreak" }
    }
}
