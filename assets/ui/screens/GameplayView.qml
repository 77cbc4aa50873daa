import QtQuick
import Tovenmark

View {
    z: Layer.screen; visible: false

    Touchable { objectName: "inputButton"; anchors.fill: parent }
    // The placement slider and the aim help.
    Item { objectName: "controls"; anchors.fill: parent }

    GameButton { objectName: "buttonPause"; x: Theme.margin; y: 44; icon: "icons/pause" }
    GameButton { objectName: "buttonChat"; visible: false; x: parent.width - width - Theme.margin; y: 44; icon: "icons/chat" }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: pointsPanel.visible && table.y < 100 ? 56 : 94

        Art { anchors { right: title.left; rightMargin: 20 } y: -8; sprite: "decor/flourish"; width: 140; height: 21 }
        Label { id: title; objectName: "textMatchTitle"; anchors.centerIn: parent; size: Theme.button; color: Theme.gold; maxWidth: 440 }
        Art { anchors { left: title.right; leftMargin: 20 } y: -8; sprite: "decor/flourish"; width: 140; height: 21; mirror: true }
    }

    // Keeps its place around the board on taller screens.
    Item {
        id: table
        anchors.centerIn: parent
        width: 1080; height: 1920

        Row {
            id: pointsPanel
            objectName: "panelPucksPoints"; visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            y: 104; spacing: 16

            PuckPointInfo { objectName: "blackPoints"; sprite: "pieces/puck-0" }
            PuckPointInfo { objectName: "whitePoints"; sprite: "pieces/puck-1" }
            PuckPointInfo { objectName: "queenPoints"; sprite: "pieces/queen" }
        }
        Art { visible: !bet.visible && !layout2v2.visible; x: 470; y: 246; sprite: "icons/versus"; width: 140; height: 140 }
        Item {
            id: bet
            objectName: "betHolder"
            x: 446; y: layout2v2.visible ? 262 : 206; width: 188; height: 240
            scale: layout2v2.visible ? 0.72 : 1

            Art { objectName: "imageCoinGlow"; x: -56; y: -50; width: 240; height: 240; opacity: 0.5 }
            Art { objectName: "imageCoinGlow"; x: 4; y: -50; width: 240; height: 240; opacity: 0.5 }
            Art { sprite: "icons/pot"; width: 188; height: 141 }
            Art {
                objectName: "imageWinCoinBg"
                y: 140; width: 188; height: 68; sprite: "tiers/well-0"
                Label { objectName: "textWinAmount"; anchors.centerIn: parent; size: Theme.button; color: Theme.gold; maxWidth: 164 }
            }
            Label { anchors.horizontalCenter: parent.horizontalCenter; y: 228 - height / 2; term: "POT"; size: Theme.caption; color: Theme.parchment; maxWidth: 180 }
            Touchable { objectName: "togglePocketEffect"; visible: false; anchors.fill: parent }
        }
        Item {
            objectName: "go1v1"; visible: false

            TeamPanel1v1 { objectName: "teamPanel"; x: 24; y: 200 }
            TeamPanel1v1 { objectName: "teamPanel"; x: 660; y: 200; mirrored: true }
        }
        Item {
            id: layout2v2
            objectName: "go2v2"; visible: false

            Item {
                objectName: "turnClock"
                x: 484; y: bet.visible ? 174 : 254; width: 112; height: 112

                Pane { anchors.fill: parent; radius: 56; color: Theme.night; borderColor: Theme.brass; borderWidth: 3 }
                Pane { objectName: "backGroundImage"; anchors { fill: parent; margins: 18 } radius: 38 }
                Ring { objectName: "timerFillImage"; anchors { fill: parent; margins: 6 } thickness: 9; color: Theme.gold; fill: 0 }
                Label { objectName: "timerText"; anchors.centerIn: parent; size: 38 }
            }
            TeamPanel2v2 { objectName: "teamPanel"; x: 20; y: 174 }
            TeamPanel2v2 { objectName: "teamPanel"; x: 640; y: 174; mirrored: true }
        }
        HintBox { objectName: "objPopupBox"; y: 1570 }
        HintBox { objectName: "outOfGemsPopUp"; y: 1570; tone: Theme.ruby }
    }

    Row {
        objectName: "developerTools"; visible: false
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
        spacing: 12

        GameButton { objectName: "buttonTuning"; width: 150; height: 56; size: 22; tone: Theme.slate; text: "Physics" }
        GameButton {
            property bool isOn
            objectName: "coinTapButton"; width: 330; height: 56; size: 22; tone: isOn ? Theme.ruby : Theme.green
        }
        GameButton { objectName: "buttonForceWin"; width: 130; height: 56; size: 22; tone: Theme.slate; text: "Win" }
        GameButton { objectName: "buttonForceLost"; width: 130; height: 56; size: 22; tone: Theme.slate; text: "Lose" }
    }

    Item {
        objectName: "goWaitingForPlayer"; visible: false
        anchors.fill: parent; z: Layer.panel

        Slab {
            objectName: "objectContent"
            anchors { centerIn: parent; verticalCenterOffset: 68 }
            width: 760; height: 170; radius: Theme.radiusCard

            Spinner { x: 40; y: 36; width: 88; height: 88 }
            Label { x: 440 - width / 2; y: 80 - height / 2; term: "Waiting for player..."; size: Theme.button; maxWidth: 560 }
        }
    }
}
