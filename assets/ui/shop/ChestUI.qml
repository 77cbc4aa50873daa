import QtQuick
import Tovenmark

Item {
    id: root
    property alias term: name.term
    property alias chest: chest.sprite
    property string key
    readonly property bool ready: openButton.visible
    // How far above the card a ready chest draws: its badge, which stands as high as the highlight's glow reaches.
    readonly property real rise: -badge.y
    width: 234; height: 306

    Pressable {
        objectName: "buttonChest"
        anchors.fill: parent

        Slab { anchors.fill: parent; radius: Theme.radiusCard; lip: 6 }
        Art { x: 2; y: -10; width: 230; height: 230; sprite: "effects/glow-cool"; opacity: root.ready ? 1 : 0.5 }
        Highlight { visible: root.ready }
        Art { id: chest; x: 15; y: 6; width: 204; height: 187; transformOrigin: Item.Bottom }
        Label {
            id: name
            anchors.centerIn: parent; anchors.verticalCenterOffset: 53
            maxWidth: 206; size: Theme.caption; color: root.ready ? Theme.gold : Theme.ivory
        }
        Item {
            objectName: "fillGroup"
            x: 32; y: 234; width: 182; height: 46

            Art { objectName: "keyFillGlow"; x: -50; y: -40; width: 282; height: 126; sprite: "effects/soft"; color: "transparent" }
            Bar { objectName: "keyFill"; anchors.fill: parent }
            Art { x: -22; y: -8; width: 62; height: 62; sprite: root.key }
            Label { objectName: "fillText"; anchors.centerIn: parent; anchors.horizontalCenterOffset: 8; size: Theme.caption; outline: 2.5 }
        }
        Slab {
            id: openButton
            objectName: "openButton"
            visible: false
            x: 20; y: 228; width: 194; height: 60; radius: 24; lip: 6; tone: Theme.green; gloss: true; shadow: false

            Label { anchors.centerIn: parent; anchors.verticalCenterOffset: -3; term: "Open"; maxWidth: 170; size: 32; edge: Theme.green[3]; outline: 2.5 }
        }
        Badge { id: badge; objectName: "readyBadge"; visible: root.ready; x: 196; y: -16; text: "!" }
    }
    Art { id: newKey; x: 57; width: 120; height: 120; sprite: root.key; opacity: 0 }

    Clip {
        name: "New State"
        PropertyAction { target: chest; property: "y"; value: 6 }
    }
    Clip {
        name: "Chest Available Animation"; loops: Animation.Infinite
        NumberAnimation { target: chest; property: "y"; from: 6; to: -26; duration: 170; easing.type: Easing.OutQuad }
        NumberAnimation { target: chest; property: "rotation"; to: -6; duration: 60 }
        NumberAnimation { target: chest; property: "rotation"; to: 6; duration: 100 }
        NumberAnimation { target: chest; property: "rotation"; to: 0; duration: 60 }
        NumberAnimation { target: chest; property: "y"; to: 6; duration: 380; easing.type: Easing.OutBounce }
        PauseAnimation { duration: 2230 }
        onStopped: { chest.y = 6; chest.rotation = 0 }
    }
    Clip {
        name: "Chest On Getting Key"
        PropertyAction { target: newKey; property: "opacity"; value: 1 }
        PropertyAction { target: newKey; property: "y"; value: -150 }
        NumberAnimation { target: newKey; property: "scale"; from: 0; to: 1; duration: 300; easing.type: Easing.OutBack }
        ParallelAnimation {
            NumberAnimation { target: newKey; property: "y"; to: 56; duration: 380; easing.type: Easing.InBack }
            NumberAnimation { target: newKey; property: "scale"; to: 0.4; duration: 380; easing.type: Easing.InCubic }
        }
        PropertyAction { target: newKey; property: "opacity"; value: 0 }
        NumberAnimation { target: chest; property: "scale"; from: 1.2; to: 1; duration: 260; easing.type: Easing.OutBack }
        ClipEvent { name: "OnKeyAnimationComplete" }
        onStopped: { newKey.opacity = 0; chest.scale = 1 }
    }
}
