import QtQuick
import Tovenmark

// What the screens before an online match share: the wallet, the room, the pot and the two clips. The children are the
// seats, on a stage 1080 by 1740 that is centred under the bar.
View {
    id: root

    property color tint: "#14808A"
    property color glow: Theme.aqua
    property alias roomName: roomLabel.term
    property int roomHeight: 440
    property int versusY: 800
    property int potY: 1240
    // Driven by the clips: how far the two sides have slid in, and the stakes faded in.
    property real entered: 0
    property real stakeShown: 0
    default property alias content: seats.data

    visible: false

    Backdrop { color: root.tint; glow: root.glow }
    Item {
        y: Math.round(170 + (root.height - 1920) / 2); width: 1080; height: 1740

        Art { x: 140; y: -30; width: 800; height: root.roomHeight + 140; sprite: "effects/soft"; color: root.glow; opacity: 0.4 }
        Art { objectName: "imageRoom"; x: 240; y: 16; width: 600; height: root.roomHeight; fit: true }
        Label { id: roomLabel; x: 540 - width / 2; y: root.roomHeight + 52 - height / 2; maxWidth: 620; size: Theme.title; outline: 4 }
        Art { x: roomLabel.x - 184; y: root.roomHeight + 42; width: 160; height: 24; sprite: "decor/flourish" }
        Art { x: roomLabel.x + roomLabel.width + 24; y: root.roomHeight + 42; width: 160; height: 24; sprite: "decor/flourish"; mirror: true }

        // The pot takes the place of the mode's picture once there is something in it.
        Item {
            x: 540; y: root.potY

            Art { x: -270; y: -110; width: 540; height: 540; sprite: "decor/mandala"; opacity: 0.12 }
            Art { objectName: "imageGameMode"; x: -230; y: 0; width: 460; height: 320; fit: true; opacity: 1 - root.stakeShown }
            Item {
                id: pot
                y: 160; opacity: root.stakeShown

                Art { x: -280; y: -280; width: 560; height: 480; sprite: "effects/glow" }
                Art { objectName: "potPicture"; x: -130; y: -180; width: 260; height: 260; sprite: "icons/pot" }
                Well {
                    x: -200; y: 76; width: 400; height: 104

                    Label { objectName: "textPot"; anchors.centerIn: parent; maxWidth: 340; size: 68; color: Theme.gold }
                }
            }
        }
        Item { id: seats; anchors.fill: parent }
        Item {
            x: 540; y: root.versusY

            Art { id: lens; x: -48; y: -48; width: 96; height: 96; sprite: "icons/search"; opacity: root.entered - versus.scale }
            Art { id: versus; x: -110; y: -110; width: 220; height: 220; sprite: "icons/versus"; scale: 0 }
        }
    }
    // A friend match's tip while it waits, and the friend's answer when he cannot come.
    Label {
        objectName: "textTip"; visible: false
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 96 }
        maxWidth: 940; wrap: true; size: 38; color: Theme.mist
    }
    Slab {
        objectName: "friendMessage"; visible: false
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 300 }
        width: friendMessageText.width + 120; height: Math.max(116, friendMessageText.height + 60); radius: 52
        tone: Theme.ruby

        Label {
            id: friendMessageText
            objectName: "textFriendMessage"
            x: 60; y: (parent.height - 10 - height) / 2; maxWidth: 860; wrap: true; size: 44
        }
    }
    MenuBar {
        GameButton { objectName: "buttonCancelSearch"; x: Theme.margin; y: 26; icon: "icons/back" }
        Balance { x: 416; y: 44; width: 330; inset: 0; icon: "icons/coin"; amountName: "textWalletCoins" }
        Balance { x: 806; y: 44; width: 238; inset: 0; icon: "icons/gem"; amountName: "textWalletGems" }
    }

    Clip {
        name: "intro"
        PropertyAction { target: root; property: "stakeShown"; value: 0 }
        PropertyAction { target: versus; property: "scale"; value: 0 }
        ClipEvent { name: "StartMatchMakingSound" }
        NumberAnimation { target: root; property: "entered"; from: 0; to: 1; duration: 380; easing.type: Easing.OutBack }
        ClipEvent { name: "StartScrollingAnimation" }
        ClipEvent { name: "StartOpponentFindingSound" }
        SequentialAnimation {
            loops: Animation.Infinite
            NumberAnimation { target: lens; property: "scale"; to: 1.15; duration: 500; easing.type: Easing.InOutSine }
            NumberAnimation { target: lens; property: "scale"; to: 0.9; duration: 500; easing.type: Easing.InOutSine }
        }
    }
    // The match loads four seconds after this begins.
    Clip {
        name: "found"
        PropertyAction { target: root; property: "entered"; value: 1 }
        NumberAnimation { target: versus; property: "scale"; from: 0; to: 1; duration: 360; easing { type: Easing.OutBack; overshoot: 3 } }
        NumberAnimation { target: root; property: "stakeShown"; to: 1; duration: 280 }
        PauseAnimation { duration: 360 }
        ClipEvent { name: "PlayCoinAnimation" }
        PauseAnimation { duration: 1500 }
        NumberAnimation { target: pot; property: "scale"; to: 1.18; duration: 140; easing.type: Easing.OutQuad }
        NumberAnimation { target: pot; property: "scale"; to: 1; duration: 260; easing.type: Easing.OutBack }
    }
}
