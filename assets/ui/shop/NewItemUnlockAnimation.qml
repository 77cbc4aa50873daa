import QtQuick
import Tovenmark

View {
    id: root
    property real buttonX: 540
    property real shown: 0
    // How far the card has gone towards the equipment tab.
    property real filed: 0

    component Unlock: Clip {
        id: unlock
        property string caption

        ScriptAction { script: { heading.term = unlock.caption; root.filed = 0 } }
        ParallelAnimation {
            NumberAnimation { target: root; property: "shown"; from: 0; to: 1; duration: 200 }
            NumberAnimation { target: card; property: "scale"; from: 0; to: card.magnification; duration: 420; easing.type: Easing.OutBack }
            NumberAnimation { target: card; property: "rotation"; from: -30; to: 0; duration: 420; easing.type: Easing.OutBack }
        }
        ClipEvent { name: "Presented" }
        PauseAnimation { duration: 1600 }
        ParallelAnimation {
            NumberAnimation { target: root; property: "filed"; to: 1; duration: 420; easing.type: Easing.InBack }
            NumberAnimation { target: card; property: "scale"; to: 0; duration: 420; easing.type: Easing.InCubic }
            NumberAnimation { target: root; property: "shown"; to: 0; duration: 420; easing.type: Easing.InCubic }
        }
        NumberAnimation { target: button; property: "scale"; from: 1.5; to: 1; duration: 220; easing.type: Easing.OutBack }
        ClipEvent { name: "Dismiss" }
    }

    visible: false
    z: Layer.reveal

    Item {
        anchors.fill: parent; opacity: root.shown

        Dimmer {}
        Rays { objectName: "rays"; anchors.centerIn: parent; width: 1300 }
        Art { anchors.centerIn: parent; width: 1200; height: 1200; sprite: "effects/glow-cool" }
        Art {
            x: 160; y: root.height / 2 - 620; width: 760; height: 162; sprite: "decor/ribbon"

            Label { id: heading; anchors.centerIn: parent; anchors.verticalCenterOffset: -22; maxWidth: 560; size: Theme.title; edge: Theme.ruby[3]; outline: 4 }
        }
    }
    Item {
        objectName: "animationButton"

        Art { id: button; x: -52; y: -72; width: 104; height: 104; sprite: "icons/equipment"; opacity: Math.max(0, root.filed) }
    }
    Column {
        id: card
        objectName: "showcase"
        readonly property real magnification: 1.55
        x: 540 + (root.buttonX - 540) * root.filed - width / 2
        y: root.height / 2 + (root.height / 2 - 110) * root.filed - height / 2

        Art {
            objectName: "plainItem"
            width: 320; height: 320; fit: true

            Label { objectName: "plainItemName"; anchors.horizontalCenter: parent.horizontalCenter; y: 330; maxWidth: 500; outline: 3 }
        }
    }
    SpriteLayer { objectName: "confetti"; anchors.fill: parent }

    Unlock { name: "NewItemUnlock"; caption: "UNLOCKED!" }
    Unlock { name: "NewStrikerUnlock"; caption: "NEW STRIKER!" }
    Unlock { name: "NewPuckUnlock"; caption: "NEW PUCKS!" }
}
