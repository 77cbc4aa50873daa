import QtQuick
import Tovenmark
import "../screens"

View {
    id: root
    property real entrance: 0
    property real verdict: 0
    property real amounts: 0
    property real key: 0
    readonly property color tint: backdrop.color
    property real keyX: 276
    z: Layer.panel; visible: false

    component Amount: Label { anchors.centerIn: parent; text: "0"; size: Theme.button; color: Theme.gold; maxWidth: 220 }

    Backdrop { id: backdrop }
    Touchable { anchors.fill: parent }
    Item {
        anchors.centerIn: parent
        width: 1080; height: 1920

        Item {
            y: 340
            ResultTeam { objectName: "leftPlayer"; panel: root; ResultSeat {} }
            ResultTeam { objectName: "rightPlayer"; panel: root; isRight: true; ResultSeat {} }
        }
        Item {
            objectName: "coinObject"
            y: 1080

            Item {
                opacity: root.amounts

                Well { x: 100; width: 260; height: 80; Amount { objectName: "leftCoinBox" } }
                Well { x: 720; width: 260; height: 80; Amount { objectName: "rightCoinBox" } }
                Well {
                    objectName: "coinsBox"
                    x: 410; width: 260; height: 80

                    Art { x: 40; y: -130; sprite: "icons/pot"; width: 180 }
                    Amount { objectName: "coinsText" }
                    SpriteLayer { objectName: "coinParticle"; anchors.centerIn: parent; width: 400; height: 300 }
                }
            }
            SpriteLayer { objectName: "leftCoins"; y: -300; width: 1080; height: 600 }
            SpriteLayer { objectName: "rightCoins"; y: -300; width: 1080; height: 600 }
            SpriteLayer { objectName: "leftCoinRing"; y: -300; width: 1080; height: 600 }
            SpriteLayer { objectName: "rightCoinRing"; y: -300; width: 1080; height: 600 }
            Item {
                x: root.keyX; y: 240; scale: root.key

                Art { objectName: "keyImage"; anchors.centerIn: parent; sprite: "keys/bronze"; width: 180; height: 180 }
                Label { objectName: "keyType"; x: -width / 2; y: 100; size: Theme.button; color: Theme.gold; maxWidth: 480 }
                Label { objectName: "keyNumber"; x: -width / 2; y: 164; size: Theme.body; color: Theme.mist; maxWidth: 480 }
                SpriteLayer { objectName: "goldKeyEffect"; anchors.centerIn: parent; width: 700; height: 700 }
                SpriteLayer { objectName: "epicKeyEffect"; anchors.centerIn: parent; width: 700; height: 700 }
            }
        }
        GameButton { objectName: "buttonRematch"; visible: false; x: 262; y: 1660; width: 556; height: 140; tone: Theme.green; term: "Play Again" }
        SpriteLayer { objectName: "firecrackers"; x: -560; width: 1600; height: 1920 }
        SpriteLayer { objectName: "firecrackers"; x: 40; width: 1600; height: 1920 }
    }

    component Declaration: Clip {
        id: declaration
        property Item screen
        ClipEvent { name: "SetWinner" }
        NumberAnimation { target: declaration.screen; property: "verdict"; to: 1; duration: 360; easing.type: Easing.OutBack }
        ClipEvent { name: "ShawAmountBoxes" }
    }
    component KeyAward: Clip {
        id: award
        property Item screen
        property real place
        ClipEvent { name: "CoinOverAnimation" }
        PropertyAction { target: award.screen; property: "keyX"; value: award.place }
        NumberAnimation { target: award.screen; property: "key"; to: 1; duration: 400; easing.type: Easing.OutBack }
        ClipEvent { name: "PlayKeyEffect" }
        ClipEvent { name: "AnimationFinish" }
    }

    Clip {
        name: "GameOverAnimation"
        NumberAnimation { target: root; property: "entrance"; from: 0; to: 1; duration: 480; easing.type: Easing.OutCubic }
        ClipEvent { name: "StartWinningDeclaration" }
    }
    Declaration { name: "Winner Animation Left"; screen: root }
    Declaration { name: "Winner Animation Right"; screen: root }
    Clip {
        name: "ShawWinningAmountAnimation"
        NumberAnimation { target: root; property: "amounts"; to: 1; duration: 300 }
        ClipEvent { name: "CoinStartAnimation" }
        PauseAnimation { duration: 200 }
        ClipEvent { name: "PayWinningAmountAnimation" }
    }
    KeyAward { name: "LeftPlayerGetKeyAnimation"; screen: root; place: 276 }
    KeyAward { name: "RightPlayerGetKeyAnimation"; screen: root; place: 804 }
}
