import QtQuick
import Tovenmark

View {
    id: root

    // What a screen taller than 16:9 has to spare; every row takes a share.
    readonly property real spare: Math.max(0, height - 1586)
    readonly property real rowGap: Math.round(28 + spare * 0.05)
    readonly property real headerDrop: Math.round(spare * 0.16)

    component PlayCard: Pressable {
        id: card
        property string term
        property string picture
        property var tone
        width: 492; height: Math.round(318 + root.spare * 0.2)

        Slab { anchors.fill: parent; radius: Theme.radiusCard; lip: 12; tone: card.tone }
        Art { x: 6; y: 8; width: 480; height: card.height - 80; sprite: "effects/rays"; opacity: 0.5 }
        Plate {
            x: 12; y: card.height - 104; width: 468; height: 80; radius: Theme.radiusControl
            from: Qt.alpha(card.tone[3], 0.6); to: from

            Label { objectName: "modeName"; anchors.centerIn: parent; term: card.term; maxWidth: 430; size: Theme.title; edge: card.tone[3]; outline: 3 }
        }
        Art {
            objectName: "modePicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.round(400 + root.spare * 0.14); height: card.height - 100; fit: true; sprite: card.picture
        }
    }

    z: 0

    Item {
        id: header
        y: root.headerDrop; width: 1080

        Art { x: 260; y: -98; width: 560; height: 560; sprite: "decor/mandala"; opacity: 0.1 }
        Art { x: 160; y: -28; width: 760; height: 340; sprite: "effects/glow-cool"; opacity: 0.55 }
        Art { objectName: "medallion"; x: 500; y: 28; width: 80; height: 80; sprite: "pieces/striker-0" }
        Art { objectName: "flourishLeft"; x: 326; y: 58; width: 160; height: 24; sprite: "decor/flourish" }
        Art { objectName: "flourishRight"; x: 594; y: 58; width: 160; height: 24; sprite: "decor/flourish"; mirror: true }
        Wordmark { objectName: "wordmark"; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: 166 } }
        Item { id: luckyShot; objectName: "luckyShotSlot"; x: 30; y: 20; width: 192; height: 200 }
        Item { id: freeReward; objectName: "freeRewardSlot"; x: 858; y: 20; width: 192; height: 200 }
        // The offers stand under the side buttons, clear of the medallion's arms and of the board above the cards.
        Item {
            objectName: "starterPackSlot"
            x: 28; y: luckyShot.y + luckyShot.height + 6; width: 248; height: 64
        }
        Item {
            objectName: "flipperButton"
            x: 1080 - Theme.margin - width; y: freeReward.y + freeReward.height + 6; width: 248; height: 64
        }
    }
    Pressable {
        id: hero
        objectName: "buttonCarrom"
        x: Theme.margin; y: 298 + 2 * root.headerDrop; width: 1008; height: Math.round(348 + root.spare * 0.18)

        Slab { anchors.fill: parent; radius: Theme.radiusCard; lip: 12; tone: Theme.ruby }
        Item {
            anchors { fill: parent; margins: 5; bottomMargin: 16 }
            clip: true

            Art { x: 412; y: hero.height / 2 - 316; width: 590; height: 590; sprite: "decor/mandala"; opacity: 0.14 }
            Art { x: 390; y: hero.height / 2 - 316; width: 620; height: 620; sprite: "effects/glow"; opacity: 0.7 }
        }
        Item {
            y: Math.round((hero.height - 372) / 2)

            Art { x: 450; y: -34; width: 546; height: 399; sprite: "modes/carrom" }
            Label {
                x: 48; y: 88 - height / 2 - root.spare * 0.03
                term: "CARROM"; maxWidth: 410; size: Theme.hero; edge: Theme.ruby[3]; outline: 5
            }
            Label {
                x: 50; y: 167 - height / 2 - root.spare * 0.02
                term: "Cover the queen"; maxWidth: 390; color: "#FFE3D0"; edge: Theme.ruby[3]
            }
            // Only a picture of a button: the whole card takes the press.
            GameButton {
                x: 48; y: 214 + root.spare * 0.02; width: 320; height: 116
                enabled: false; term: "PLAY"; tone: Theme.green
            }
        }
    }
    Item {
        id: modes
        x: Theme.margin; y: hero.y + hero.height + root.rowGap; height: duo.y + duo.height

        PlayCard { id: pool; objectName: "buttonDiscPool"; term: "POOL DISK"; picture: "modes/pool"; tone: Theme.blue }
        PlayCard { objectName: "buttonFreeStyle"; x: 516; term: "FREE STYLE"; picture: "modes/free"; tone: Theme.violet }
        GameButton {
            id: duo
            objectName: "button2v2"
            y: pool.height + root.rowGap; width: 492; height: Math.round(132 + root.spare * 0.04)
            term: "2 vs 2"; icon: "icons/duo"; iconSize: 116
        }
        GameButton {
            objectName: "buttonOfflineModes"
            x: 516; y: duo.y; width: 492; height: duo.height; term: "OFFLINE"; icon: "icons/offline"; iconSize: 92
        }
    }
    // The key timer has a row of its own above the chests, clear of a ready chest's badge.
    Row { id: chests; objectName: "chestRow"; spacing: Theme.gap; x: Theme.margin; y: modes.y + modes.height + 92 + Math.round(root.spare * 0.08); width: 1008; height: 310 }
    Item { objectName: "chestTimerSlot"; x: Theme.margin; y: chests.y - 84; width: 1008; height: 56 }
    GameButton {
        objectName: "buttonChestCheat"
        visible: false
        x: 4; y: chests.y - 50; width: 72; height: 76; icon: "icons/wrench"; tone: Theme.slate
    }
}
