import QtQuick
import Tovenmark

// The shop's daily deals: a few cards for gems, renewed at set times of day.
Item {
    width: 1008; height: 720

    Slab {
        x: 0; y: 0; width: parent.width; height: 96; radius: 30; tone: Theme.saffron

        Label { x: 32; anchors.verticalCenter: parent.verticalCenter; term: "DAILY DEALS"; size: Theme.title; edge: Theme.saffron[3]; outline: 3 }
        Slab {
            x: parent.width - width - 20; y: 16; width: 440; height: 60; radius: 26; lip: 4; shadow: false

            Art { x: -10; y: -6; width: 68; height: 68; sprite: "icons/timer" }
            Label { x: 66; anchors.verticalCenter: parent.verticalCenter; term: "New deals in"; maxWidth: 144; size: 24 }
            Label { objectName: "textDealTimer"; x: 232; maxWidth: parent.width - x - 18; anchors.verticalCenter: parent.verticalCenter; size: Theme.caption; outline: 2.5 }
        }
    }
    Row {
        objectName: "dealCards"
        anchors.horizontalCenter: parent.horizontalCenter; y: 124; spacing: 36
    }
    Item {
        objectName: "cardUpgrade"
        anchors.horizontalCenter: parent.horizontalCenter; y: 360; width: 200; height: 100

        Label { anchors.centerIn: parent; text: "+1"; size: Theme.hero; color: Theme.gold; outline: 5 }
    }
}
