import QtQuick
import Tovenmark

// One player of a match that is being arranged. Until the player is known, a reel of faces runs in the frame.
Item {
    id: root

    property var tone: Theme.blue
    property int portrait: 260
    // How far the stake has faded in.
    property real stakeShown: 0

    component Face: Art { objectName: "profileImage"; x: 6; width: root.portrait; height: root.portrait }

    width: 410; height: portrait + 180

    Slab { anchors.fill: parent; radius: Theme.radiusCard; lip: 12; tone: root.tone }
    Plate {
        objectName: "mainBox"
        x: (root.width - width) / 2; y: 26; width: root.portrait + 28; height: width; radius: Theme.radiusControl + 4
        from: Theme.gold; to: Theme.saffron[2]

        Well { x: 5; y: 5; width: parent.width - 10; height: width; radius: Theme.radiusControl }
        Avatar { objectName: "imagePlayerImage"; x: 14; y: 14; width: root.portrait }
        Item {
            objectName: "reel"
            visible: false
            x: 8; y: 8; width: root.portrait + 12; height: width; clip: true

            Column {
                objectName: "scroll"
                y: 6; spacing: 12

                Face {} Face {} Face {} Face {} Face {} Face {}
            }
        }
    }
    Label {
        objectName: "textPlayerName"
        x: (root.width - width) / 2; y: root.portrait + 94 - height / 2; maxWidth: 370; size: 38; edge: root.tone[3]; outline: 3
    }
    Label {
        visible: !stake.visible
        x: (root.width - width) / 2; y: root.portrait + 102 - height / 2
        term: "Searching..."; maxWidth: 370; color: root.tone[0]; edge: root.tone[3]
    }
    Item {
        id: stake
        objectName: "betBox"
        x: 85; y: root.height - 46; width: 260; height: 72

        SpriteLayer { objectName: "playerCoins"; anchors.centerIn: parent; width: 760; height: 1500; visible: false }
        Balance { width: 260; inset: 0; icon: "icons/coin"; amountName: "textPlayerBetAmount"; opacity: root.stakeShown }
    }
}
