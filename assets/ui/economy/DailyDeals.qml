import QtQuick
import Tovenmark

// The shop's daily deals: a few cards for gems, renewed at set times of day.
Item {
    width: 1008; height: 720

    Slab {
        x: 0; y: 0; width: parent.width; height: 96; radius: 30; tone: Theme.saffron

        Label { x: 32; anchors.verticalCenter: parent.verticalCenter; term: "DAILY DEALS"; maxWidth: 440; size: Theme.title; edge: Theme.saffron[3]; outline: 3 }
        Slab {
            x: parent.width - width - 20; y: 16; width: 480; height: 60; radius: 26; lip: 4; shadow: false

            // The countdown keeps its full width, in every language, beside the words before it.
            Sentence {
                objectName: "dealTimerRow"
                anchors.fill: parent

                Art { id: dealTimerIcon; anchors { left: parent.left; leftMargin: -10 } y: -6; width: 68; height: 68; sprite: "icons/timer" }
                Row {
                    anchors { left: dealTimerIcon.right; leftMargin: 8; verticalCenter: parent.verticalCenter } spacing: 12

                    Label { objectName: "dealTimerWords"; anchors.verticalCenter: parent.verticalCenter; term: "New deals in"; maxWidth: 150; size: 24 }
                    Label { objectName: "textDealTimer"; anchors.verticalCenter: parent.verticalCenter; size: Theme.caption; outline: 2.5 }
                }
            }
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
