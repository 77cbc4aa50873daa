import QtQuick
import Tovenmark

// The pack that covers what the player lacks.
Popup {
    id: root
    readonly property bool gems: icon.sprite === "icons/gem"
    readonly property var tone: gems ? Theme.violet : Theme.saffron

    term: "Top Up"
    sheetHeight: 1060

    Label {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: 130 }
        term: "Get what you need in one tap!"; maxWidth: 820; wrap: true; size: 36; color: Theme.ink; drop: 0
    }
    Slab {
        x: 140; y: 190; width: 650; height: 560; radius: Theme.radiusCard; tone: root.tone

        Plate {
            x: 16; y: 16; width: 618; height: 420; radius: 30; from: root.tone[3]; to: Qt.darker(from, 1.3)

            Art { anchors.fill: parent; sprite: "effects/rays"; opacity: 0.6 }
            Art { anchors.centerIn: parent; width: 600; height: 600; sprite: "effects/glow-cool"; opacity: 0.7 }
            Art { objectName: "imageCurrency"; anchors.centerIn: parent; anchors.verticalCenterOffset: 20; width: 330; height: 300; fit: true }
            Label {
                objectName: "textPackName"
                anchors.horizontalCenter: parent.horizontalCenter; y: 40 - height / 2
                maxWidth: 560; size: 36; edge: root.tone[3]; outline: 3
            }
        }
        Item {
            objectName: "textOldValue"
            property alias text: old.text
            anchors.horizontalCenter: parent.horizontalCenter; y: 384; width: old.width; height: old.height

            Label { id: old; size: 32; color: Theme.mist; edge: root.tone[3]; outline: 2 }
            Rectangle { anchors.verticalCenter: parent.verticalCenter; x: -6; width: parent.width + 12; height: 5; radius: 2; color: Theme.ruby[1]; rotation: -8 }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter; y: 452; spacing: 12

            Art { id: icon; objectName: "imageCurrencyIcon"; width: 68; height: 68; anchors.verticalCenter: parent.verticalCenter }
            Label { objectName: "textCurrentValue"; size: Theme.title; color: Theme.gold; edge: root.tone[3]; outline: 4 }
        }
        Badge { objectName: "textOffer"; x: 520; y: -18; height: 60; tone: Theme.ruby }
    }
    GameButton {
        objectName: "buttonBuyContextualOffer"
        x: 215; y: 810; width: 500; height: 150; tone: Theme.green
    }
}
