import QtQuick
import Tovenmark

// The chest and the thrown card are shared by the three stages, whose clips move them.
View {
    id: root
    property string chest: "bronze"
    property alias title: heading.text
    readonly property real middle: height / 2
    readonly property var tints: ({
        bronze: ["#14808A", "#55E3D0"], silver: ["#2468B0", "#7FCBFF"], gold: ["#B41F3B", "#FFB070"], epic: ["#5630A4", "#D0A0FF"],
        pro: ["#1C8450", "#7FEBA0"], master: ["#2468B0", "#7FCBFF"], supreme: ["#A83A6C", "#FF9FC8"]
    })
    readonly property var tint: tints[chest]

    component Slot: Item { objectName: "cardSlot"; visible: false; width: 320; height: 500 }
    component Prompt: Label { anchors.horizontalCenter: parent.horizontalCenter; maxWidth: 900; size: Theme.button; outline: 3 }
    component Offer: GameButton {
        id: offer
        property alias caption: caption.term
        property alias amount: amount.data
        visible: false
        width: 460; height: 156

        Label { id: caption; anchors.centerIn: parent; anchors.verticalCenterOffset: -36; maxWidth: 410; edge: Theme.night; outline: 2.5 }
        Row { id: amount; anchors.horizontalCenter: parent.horizontalCenter; y: 68; spacing: 12 }
    }
    component Icon: Art { width: 64; height: 64 }
    component Amount: Label { anchors.verticalCenter: parent.verticalCenter; size: 48; outline: 3 }

    visible: false
    z: Layer.reveal

    Touchable { anchors.fill: parent }
    Backdrop { color: root.tint[0]; glow: root.tint[1] }
    Item {
        id: light
        x: 540; y: root.middle - 40 - 200 * box.lowered

        Art { anchors.centerIn: parent; width: 1040; height: 1040; sprite: "decor/mandala"; opacity: 0.09 }
        Rays { objectName: "rays"; anchors.centerIn: parent; width: 1300; opacity: 0.75 }
        Art { anchors.centerIn: parent; width: 1100; height: 1100; sprite: "effects/soft"; color: root.tint[1]; opacity: 0.5 }
    }
    Art {
        id: banner
        x: 160; y: root.middle - 880; width: 760; height: 162; sprite: "decor/ribbon"

        Label { id: heading; anchors.centerIn: parent; anchors.verticalCenterOffset: -22; maxWidth: 560; size: Theme.title; edge: Theme.ruby[3]; outline: 4 }
    }
    Prompt { objectName: "congratsText"; y: root.middle - 730; term: "Congratulations!"; color: Theme.gold }
    Touchable { objectName: "buttonTapCards"; anchors.fill: parent }
    Touchable { objectName: "buttonTapChest"; anchors.fill: parent }

    Item {
        id: box
        // From the middle of the screen at 0 to its place under the cards at 1.
        property real lowered: 0
        property real lift: 0
        property real squash: 0
        property real lid: 0
        property bool isOpen: false
        x: 540; y: root.middle + 260 + 470 * lowered - lift
        scale: 1 - 0.25 * lowered
        transform: Scale { xScale: 1 + box.squash; yScale: 1 - box.squash }

        Art { visible: !box.isOpen; x: -330; y: -605; width: 660; height: 605; sprite: "chests/" + root.chest + "-bottom" }
        Art { visible: !box.isOpen; x: -420; y: -400; width: 840; height: 240; sprite: "effects/soft"; color: Theme.gold; opacity: box.lid }
        Art { visible: !box.isOpen; x: -330; y: -605 - 30 * box.lid; width: 660; height: 605; sprite: "chests/" + root.chest + "-top" }
        Art { visible: box.isOpen; x: -385; y: -687; width: 770; height: 687; sprite: "chests/" + root.chest + "-open" }
        Art {
            x: 300; y: -210; width: 126; height: 168; rotation: 10; sprite: "shop/card-back"

            Badge { objectName: "cardNumberText"; x: 84; y: -14; scale: 1.6; rotation: -10 }
        }
    }

    Item {
        objectName: "introAnimation"
        visible: false
        anchors.fill: parent

        SpriteLayer { objectName: "burst"; y: root.middle - 80; width: 1080; height: 600 }
        Prompt { id: tapToOpen; y: root.middle + 400; term: "Tap to open" }
        Item {
            objectName: "rattle"

            Clip {
                autoPlay: true; loops: Animation.Infinite
                PauseAnimation { duration: 1200 }
                NumberAnimation { target: box; property: "lid"; to: 1; duration: 110 }
                NumberAnimation { target: box; property: "rotation"; to: -4; duration: 60 }
                NumberAnimation { target: box; property: "rotation"; to: 4; duration: 100 }
                NumberAnimation { target: box; property: "rotation"; to: -3; duration: 100 }
                NumberAnimation { target: box; property: "rotation"; to: 0; duration: 60 }
                NumberAnimation { target: box; property: "lid"; to: 0; duration: 260; easing.type: Easing.OutBounce }
                onStopped: { box.lid = 0; box.rotation = 0 }
            }
        }
        Clip {
            name: "intro"
            ScriptAction { script: { box.isOpen = false; box.lowered = 0; box.opacity = 1; tapToOpen.opacity = 0 } }
            ParallelAnimation {
                NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: 160 }
                NumberAnimation { target: light; property: "scale"; from: 0.3; to: 1; duration: 400; easing.type: Easing.OutCubic }
                NumberAnimation { target: banner; property: "scale"; from: 0; to: 1; duration: 400; easing.type: Easing.OutBack }
                NumberAnimation { target: box; property: "lift"; from: root.middle + 300; to: 0; duration: 400; easing.type: Easing.InQuad }
                NumberAnimation { target: box; property: "squash"; from: 0; to: -0.12; duration: 400 }
            }
            ClipEvent { name: "Landed" }
            NumberAnimation { target: box; property: "squash"; to: 0.2; duration: 70 }
            ParallelAnimation {
                NumberAnimation { target: box; property: "squash"; to: 0; duration: 300; easing.type: Easing.OutBack }
                NumberAnimation { target: tapToOpen; property: "opacity"; to: 1; duration: 300 }
            }
            ClipEvent { name: "EnableInput" }
        }
    }

    Item {
        objectName: "clickAnimation"
        visible: false
        anchors.fill: parent

        SpriteLayer { objectName: "burst"; y: root.middle + 440 - height / 2; width: 1080; height: 2400 }
        Item {
            id: thrown
            property real way: 0
            // The back shows below 0, the face above.
            property real turn: -1
            readonly property real magnification: 1.55
            x: 540; y: root.middle + 440 - 635 * way
            scale: 0.2 + (magnification - 0.2) * way; rotation: -24 * (1 - way); opacity: Math.min(1, 6 * way)
            transform: Scale { xScale: Math.abs(thrown.turn) }

            Art { id: flare; anchors.centerIn: parent; width: 760; height: 960; sprite: "effects/soft"; opacity: 0 }
            Art { visible: thrown.turn < 0; anchors.centerIn: parent; width: 340; height: 480; sprite: "shop/card-back" }
            Item { objectName: "cardIntroAnimParent"; anchors.centerIn: parent; width: 320; height: 500; opacity: thrown.turn < 0 ? 0 : 1 }
        }
        Prompt { y: root.middle + 790; term: "Tap to continue"; size: Theme.body }
        Clip {
            name: "click"
            ScriptAction { script: { thrown.way = 0; thrown.turn = -1; flare.opacity = 0; box.isOpen = false } }
            ParallelAnimation {
                NumberAnimation { target: box; property: "squash"; to: 0.22; duration: 170; easing.type: Easing.OutQuad }
                NumberAnimation { target: box; property: "lowered"; to: 1; duration: 170; easing.type: Easing.OutQuad }
            }
            PropertyAction { target: box; property: "isOpen"; value: true }
            ClipEvent { name: "LidOpened" }
            ParallelAnimation {
                NumberAnimation { target: box; property: "squash"; from: -0.2; to: 0; duration: 420; easing.type: Easing.OutBack }
                NumberAnimation { target: thrown; property: "way"; to: 1; duration: 520; easing.type: Easing.OutBack }
                SequentialAnimation {
                    PauseAnimation { duration: 200 }
                    NumberAnimation { target: thrown; property: "turn"; to: 1; duration: 260; easing.type: Easing.InOutSine }
                }
            }
            ClipEvent { name: "OnCardAnimationComplete" }
            NumberAnimation { target: flare; property: "opacity"; from: 1; to: 0.35; duration: 260 }
            ClipEvent { name: "EnableInput" }
        }
    }

    Item {
        objectName: "cardShowAnimation"
        visible: false
        anchors.fill: parent

        Column {
            anchors.centerIn: parent; anchors.verticalCenterOffset: -110
            width: parent.width; spacing: 36

            Row { anchors.horizontalCenter: parent.horizontalCenter; spacing: Theme.gap; Slot {} Slot {} Slot {} }
            Row { anchors.horizontalCenter: parent.horizontalCenter; spacing: Theme.gap; Slot {} Slot {} Slot {} Slot {} }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.middle + 500; spacing: Theme.gap

            Offer {
                objectName: "buttonOpenAnotherChest"; caption: "Open another"
                amount: [Icon { sprite: "icons/gem" }, Amount { objectName: "costAmountText" }]
            }
            Offer {
                objectName: "buttonFreeGems"; caption: "Free gems"; tone: Theme.violet
                amount: [Icon { sprite: "icons/video" }, Amount { objectName: "rewardAmountText" }, Icon { sprite: "icons/gem" }]
            }
        }
        Prompt { id: tapToCollect; y: root.middle + 750; term: "Tap to collect" }
        SpriteLayer { objectName: "burst"; y: root.middle - height / 2; width: 1080; height: 2400 }
        Clip {
            name: "cardShow"
            PropertyAction { target: tapToCollect; property: "opacity"; value: 0 }
            NumberAnimation { target: box; property: "opacity"; to: 0; duration: 140 }
            ClipEvent { name: "SetButtonsData" }
            ClipEvent { name: "ShowCards" }
            PauseAnimation { duration: 1100 }
            NumberAnimation { target: tapToCollect; property: "opacity"; to: 1; duration: 300 }
        }
    }

    Art { objectName: "handObject"; visible: false; x: 800; y: root.middle + 700; width: 170; height: 170; sprite: "icons/hand" }
}
