import QtQuick
import Tovenmark

// The free coins, and the ladder of videos.
Popup {
    id: root

    // One reward. "claimable" lights it.
    component RewardSlot: Item {
        id: slot
        property bool claimable: false
        property bool big: false
        width: big ? 400 : 184; height: big ? 470 : 336

        Slab { anchors.fill: parent; radius: Theme.radiusCard; lip: 10; tone: slot.claimable ? Theme.saffron : Theme.slate }
        Highlight { objectName: "highlight"; visible: false; radius: Theme.radiusCard }
        Plate {
            x: 14; y: 14; width: slot.width - 28; height: slot.big ? 250 : 150; radius: 22
            from: slot.claimable ? Theme.saffron[3] : Theme.slate[3]; to: Qt.darker(from, 1.3)

            Art { anchors.fill: parent; sprite: "effects/rays"; opacity: slot.claimable ? 0.7 : 0.25 }
            Art { objectName: "imageReward"; anchors.centerIn: parent; width: parent.height - 30; height: width; fit: true }
        }
        Slab {
            anchors.horizontalCenter: parent.horizontalCenter; y: slot.big ? 250 : 150; width: slot.width - (slot.big ? 80 : 24); height: 60; radius: 32; lip: 5; shadow: false
            tone: slot.claimable ? Theme.green : Theme.panel

            Label {
                id: amount
                objectName: "textAmount"
                anchors.centerIn: parent; anchors.verticalCenterOffset: -2
                size: slot.big ? 40 : 30; color: Theme.gold; edge: Theme.night; outline: 3

                Clip {
                    name: "TextScaleUp"
                    NumberAnimation { target: amount; property: "scale"; from: 1; to: 1.5; duration: 220; easing.type: Easing.OutQuad }
                    ClipEvent { name: "SetCurrentFreeRewardAmount" }
                    NumberAnimation { target: amount; property: "scale"; to: 1; duration: 260; easing.type: Easing.OutBack }
                }
            }
        }
        Item {
            objectName: "collectInGroup"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter; y: slot.height - 112; width: slot.width - 40; height: 90

            Label { anchors.horizontalCenter: parent.horizontalCenter; y: 10; term: "Next in"; size: 24; color: Theme.mist; maxWidth: parent.width }
            Label { objectName: "collectInText"; anchors.horizontalCenter: parent.horizontalCenter; y: 42; text: "--:--:--"; size: 32; color: Theme.ivory; edge: Theme.night; outline: 2 }
        }
        GameButton {
            objectName: "buttonCollect"
            visible: false
            x: 20; y: slot.height - 118; width: slot.width - 40; height: 96; term: "COLLECT"; size: 40; tone: Theme.green
        }
        GameButton {
            objectName: "buttonWatch"
            visible: false
            x: 14; y: slot.height - 104; width: slot.width - 28; height: 84; icon: "icons/video"; iconSize: 56; tone: Theme.teal
        }
        Item {
            objectName: "collectedMark"
            visible: false
            anchors.fill: parent

            Rectangle { anchors.fill: parent; radius: Theme.radiusCard; color: "#66041C27" }
            Art { anchors.centerIn: parent; anchors.verticalCenterOffset: 100; width: 96; height: 96; sprite: "icons/check" }
        }
    }

    term: "Free Rewards"
    sheetWidth: 1040; sheetHeight: 1180

    RewardSlot { objectName: "freeCoinsSlot"; big: true; x: 305; y: 96 }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter; y: 610
        term: "Watch videos, one after another"; maxWidth: 900; size: 36; color: Theme.ink; drop: 0
    }
    Sentence {
        objectName: "ladderResetGroup"
        anchors.horizontalCenter: parent.horizontalCenter; y: 662; width: ladderReset.width; height: ladderReset.height

        Row {
            id: ladderReset
            spacing: 10

            Label { objectName: "ladderResetWords"; term: "Starts over in"; size: Theme.caption; color: Theme.saffron[3]; drop: 0 }
            Label { objectName: "textLadderReset"; size: Theme.caption; color: Theme.ink; drop: 0 }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter; y: 720; spacing: 12

        RewardSlot { objectName: "adSlot" }
        RewardSlot { objectName: "adSlot" }
        RewardSlot { objectName: "adSlot" }
        RewardSlot { objectName: "adSlot" }
        RewardSlot { objectName: "adSlot" }
    }
    Item { objectName: "flights"; anchors.fill: parent; z: 5 }
}
