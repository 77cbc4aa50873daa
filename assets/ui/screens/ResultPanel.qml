import QtQuick
import Tovenmark

// The result of a match. Its children are the two teams' cards.
Item {
    id: root
    property bool isCelebration: true
    property bool isPlayerWinner: true
    property bool isLocal: true
    property color tint
    // The entrance starts part of the way in, so that the first frame of the screen is not bare ground.
    readonly property real firstEntrance: 0.3
    property real entrance: firstEntrance
    property real verdict: 0
    property real rewards: 0
    property real actions: 0
    property real rematch: 1
    default property alias content: teams.data
    anchors.fill: parent
    visible: false

    Item {
        anchors.centerIn: parent
        width: 1080; height: 1920

        Rays {
            visible: root.verdict > 0
            x: (root.isPlayerWinner ? 280 : 800) - 550; y: teams.y - 290; width: 1100; opacity: root.verdict; color: Qt.lighter(root.tint, 2.4)
        }
        Item {
            x: 540; y: (root.isLocal ? 290 : 270) - 60 * (1 - root.entrance); opacity: root.entrance

            Art { anchors.centerIn: parent; sprite: "decor/mandala"; width: 540; height: 540; opacity: 0.16 }
            Art { objectName: "imageRoom"; anchors.centerIn: parent; width: 360; height: 288 }
        }
        Item {
            x: 110; y: root.isLocal ? 1300 : (root.isCelebration ? 1252 : 1340); opacity: root.entrance

            TierSlab { visible: !root.isLocal; width: 860; height: 156; tint: root.tint }
            Art {
                objectName: "imageGameType"
                x: root.isLocal ? 210 : 36; y: root.isLocal ? 0 : 6
                width: root.isLocal ? 440 : 232; height: root.isLocal ? 280 : 134; fit: true
            }
            Well {
                visible: !root.isLocal
                x: 450; y: 28; width: 374; height: 90

                Label { objectName: "totalWinningAmountText"; anchors { centerIn: parent; horizontalCenterOffset: 36 } size: Theme.title; color: Theme.gold; maxWidth: 250 }
                Art { objectName: "pot"; x: -90; y: -32; sprite: "icons/pot"; width: 184; height: 138 }
            }
        }
        Item {
            x: 110; y: 1420 + 60 * (1 - root.rewards); opacity: root.rewards * root.rematch; visible: opacity > 0
            ResultChestBox { tint: root.tint }
        }
        ResultRibbon {
            x: 90; y: root.isLocal ? 400 : 376; width: 900; isWin: root.isCelebration
            visible: root.verdict > 0
            transform: Scale { origin.x: 450; xScale: root.verdict }
            Label {
                objectName: "textHeadline"; anchors.centerIn: parent
                size: 72; edge: root.isCelebration ? Theme.ruby[3] : Theme.night; outline: 4; maxWidth: 600
            }
            z: 1
        }
        Item { id: teams; y: root.isLocal ? 696 : 660 }
        // It fades in as it grows, so that the screen's first frame shows no speck where it will be.
        Art {
            x: 480; y: teams.y + 200; sprite: "icons/versus"; width: 120; height: 120
            scale: root.entrance * Math.max(0, 1 - root.verdict); opacity: (root.entrance - root.firstEntrance) / (1 - root.firstEntrance)
        }

        // The home button's shadow keeps the screen's margin from the bottom of a screen of 16:9.
        Item {
            objectName: "actions"
            y: 1612 + 120 * (1 - root.actions)

            Item {
                opacity: root.actions * root.rematch; visible: opacity > 0

                GameButton { objectName: "buttonExtraReward"; visible: false; x: 60; width: 380; height: 140; tone: Theme.violet
                    Art { x: 24; y: 26; sprite: "icons/video"; width: 76; height: 76 }
                    Label { objectName: "textNumberOfCoins"; x: 192 - width / 2; y: 64 - height / 2; size: Theme.button; edge: Theme.violet[3]; outline: 3; maxWidth: 160 }
                    Art { x: 280; y: 26; sprite: "icons/coin"; width: 76; height: 76 }
                }
                GameButton { objectName: "buttonPlayAgain"; x: 262; width: 556; height: 140; tone: Theme.green; icon: "icons/replay"; term: "Play Again"; size: 52 }
            }
            Item {
                opacity: root.actions; visible: opacity > 0
                GameButton { objectName: "buttonHome"; x: 360; y: 150; width: 360; height: 96; icon: "icons/home"; term: "Home"; size: 38 }
            }
            Clip {
                name: "Game Over Rematch Out Animation"
                NumberAnimation { target: root; property: "rematch"; to: 0; duration: 200 }
            }
        }
    }
    Row {
        objectName: "topBarParent"; visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: 44; spacing: 72

        WalletAmount { icon: "icons/coin"; Label { objectName: "textCoins"; anchors { centerIn: parent; horizontalCenterOffset: 20 } size: 38; maxWidth: 210 } }
        WalletAmount { icon: "icons/gem"; Label { objectName: "textGems"; anchors { centerIn: parent; horizontalCenterOffset: 20 } size: 38; maxWidth: 210 } }
    }

    component Reveal: SequentialAnimation {
        id: reveal
        property Item panel
        NumberAnimation { target: reveal.panel; property: "entrance"; from: reveal.panel.firstEntrance; to: 1; duration: 480; easing.type: Easing.OutCubic }
        PauseAnimation { duration: 200 }
        NumberAnimation { target: reveal.panel; property: "verdict"; from: 0; to: 1; duration: 360; easing.type: Easing.OutBack }
    }

    Clip {
        name: "local"
        Reveal { panel: root }
        ClipEvent { name: "DropCrown" }
        PauseAnimation { duration: 300 }
        ClipEvent { name: "PlayWinnerParticles" }
        ClipEvent { name: "OnMainAnimationOver" }
    }
    Clip {
        name: "won"
        Reveal { panel: root }
        ClipEvent { name: "DropCrown" }
        ClipEvent { name: "PlayCoinAnimation" }
        PauseAnimation { duration: 300 }
        ClipEvent { name: "PlayWinnerParticles" }
        PauseAnimation { duration: 1300 }
        ClipEvent { name: "StopCoinAnimation" }
        NumberAnimation { target: root; property: "rewards"; to: 1; duration: 260; easing.type: Easing.OutCubic }
        ClipEvent { name: "PlayChestAnimation" }
        PauseAnimation { duration: 600 }
        ClipEvent { name: "OnMainAnimationOver" }
    }
    Clip {
        name: "lost"
        Reveal { panel: root }
        ClipEvent { name: "DropCrown" }
        ClipEvent { name: "PlayCoinAnimation" }
        PauseAnimation { duration: 300 }
        ClipEvent { name: "PlayWinnerParticles" }
        PauseAnimation { duration: 1300 }
        ClipEvent { name: "StopCoinAnimation" }
        ClipEvent { name: "OnMainAnimationOver" }
    }
    Clip {
        name: "over"
        NumberAnimation { target: root; property: "actions"; to: 1; duration: 300; easing.type: Easing.OutCubic }
        ClipEvent { name: "OnAnimationComplete" }
    }
}
