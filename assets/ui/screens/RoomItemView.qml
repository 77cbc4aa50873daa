import QtQuick
import Tovenmark

Item {
    id: root

    property color tint: "#14808A"
    property color glow: Theme.aqua
    readonly property color deep: Qt.darker(tint, 3.2)

    anchors.centerIn: parent
    width: 740; height: 1180

    Slab {
        anchors.fill: parent
        radius: Theme.radiusPopup; lip: 16
        tone: [root.glow, Qt.lighter(root.tint, 1.12), Qt.darker(root.tint, 1.7), root.deep]
    }
    Art { x: 20; y: 10; width: 700; height: 520; sprite: "effects/soft"; color: root.glow; opacity: 0.55 }
    Art { objectName: "imageRoomBg"; x: 50; y: -84; width: 640; height: 512 }
    // Only the card in the middle offers its information: on the neighbours at the screen's edges it would take taps
    // meant for the arrows or a swipe.
    GameButton {
        objectName: "buttonRoomInfo"; visible: root.scale > 0.9
        x: 664; y: -22; width: 96; height: 102; radius: 48; lip: 8; icon: "icons/info"
    }
    Label {
        objectName: "textRoomName"
        x: 370 - width / 2; y: 468 - height / 2; maxWidth: 660; size: 64; edge: root.deep; outline: 4
    }
    Label {
        objectName: "textMatchRule"
        x: 370 - width / 2; y: 536 - height / 2; maxWidth: 440; size: Theme.caption; color: root.glow; edge: root.deep
    }
    Art { x: 40; y: 527; width: 120; height: 18; sprite: "decor/flourish" }
    Art { x: 580; y: 527; width: 120; height: 18; sprite: "decor/flourish"; mirror: true }
    Plate {
        x: 36; y: 580; width: 668; height: 300; radius: Theme.radiusCard
        from: Qt.alpha(root.deep, 0.85); to: Qt.alpha(root.deep, 0.55)

        Art { x: 44; y: 10; width: 150; height: 150; sprite: "icons/pot" }
        Label { x: 400 - width / 2; y: 40 - height / 2; term: "PRIZE"; maxWidth: 360; size: Theme.caption; color: root.glow }
        Label {
            objectName: "textWinCoins"
            x: 400 - width / 2; y: 106 - height / 2; maxWidth: 400; size: Theme.hero
            color: "#FFF0A8"; fadeTo: "#FFB01F"; edge: "#3A1A06"; outline: 4
        }
        Rectangle { x: 32; y: 176; width: 604; height: 2; color: "#28FFFFFF" }
        KeyChances { anchors.horizontalCenter: parent.horizontalCenter; y: 198 }
    }
    Label {
        objectName: "textEntryCoins"
        x: 370 - width / 2; y: 922 - height / 2; maxWidth: 660; size: 38; markup: true; edge: root.deep; outline: 2
    }
    GameButton { objectName: "buttonPlayRoom"; x: 110; y: 964; width: 520; height: 132; term: "PLAY"; size: Theme.title; tone: Theme.green }
    Label {
        id: online
        objectName: "textPlayersOnline"
        x: 384 - width / 2; y: 1128 - height / 2; maxWidth: 560; size: 26; edge: root.deep
    }
    Art { x: online.x - 30; y: 1119; width: 18; height: 18; sprite: "effects/disc"; color: Theme.green[1] }
}
