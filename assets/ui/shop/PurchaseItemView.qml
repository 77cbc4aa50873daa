import QtQuick
import Tovenmark

// One pack of gems or coins.
Item {
    id: root
    readonly property bool gems: icon.sprite === "icons/gem"
    readonly property var tone: gems ? Theme.violet : Theme.saffron
    width: 320; height: 430

    Slab { anchors.fill: parent; radius: Theme.radiusCard; lip: 10; tone: root.tone }
    Plate {
        x: 14; y: 14; width: 292; height: 262; radius: 28; from: root.tone[3]; to: Qt.darker(from, 1.3)

        Art { anchors.fill: parent; sprite: "effects/rays"; opacity: 0.55 }
        Art { anchors.centerIn: parent; width: 300; height: 300; sprite: "effects/glow-cool"; opacity: 0.6 }
        Art { objectName: "imageCurrency"; anchors.centerIn: parent; anchors.verticalCenterOffset: 12; width: 196; height: 176; fit: true }
        Label {
            objectName: "textPackName"
            // Low enough to pass under the badge when a translation runs wide.
            anchors.horizontalCenter: parent.horizontalCenter; y: 34 - height / 2
            maxWidth: 270; size: 26; color: Theme.ivory; edge: root.tone[3]; outline: 2.5
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter; y: 282; spacing: 8

        Art { id: icon; objectName: "imageCurrencyIcon"; width: 44; height: 44; anchors.verticalCenter: parent.verticalCenter }
        Label { objectName: "textCurrentValue"; size: 40; color: Theme.gold; edge: root.tone[3]; outline: 4 }
    }
    Item {
        objectName: "textOldValue"
        property alias text: old.text
        anchors.horizontalCenter: parent.horizontalCenter; y: 232; width: old.width; height: old.height

        Label { id: old; size: 26; color: Theme.mist; edge: root.tone[3]; outline: 2 }
        Rectangle { anchors.verticalCenter: parent.verticalCenter; x: -4; width: parent.width + 8; height: 4; radius: 2; color: Theme.ruby[1]; rotation: -8 }
    }
    Badge { objectName: "textOffer"; x: 220; y: -22; tone: Theme.ruby }
    GameButton {
        objectName: "buttonBuyPack"
        x: 18; y: 334; width: 284; height: 86; radius: 24; lip: 8; size: 36; tone: Theme.green
    }
}
