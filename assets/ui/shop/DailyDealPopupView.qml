import QtQuick
import Tovenmark

// The daily deals over the home screen.
Popup {
    term: "Daily Deals"
    sheetWidth: 1040; sheetHeight: 830

    Slab {
        anchors.horizontalCenter: parent.horizontalCenter; y: 100; width: Math.max(420, dealTimer.width + 64); height: 70; radius: 35; lip: 5; tone: Theme.teal; shadow: false

        Sentence {
            objectName: "dealTimerRow"
            anchors.fill: parent

            Row {
                id: dealTimer
                anchors.centerIn: parent; anchors.verticalCenterOffset: -2; spacing: 10
                Label { objectName: "dealTimerWords"; term: "New deals in"; size: Theme.caption; edge: Theme.teal[3]; outline: 2 }
                Label { objectName: "textDealTimer"; size: 32; color: Theme.gold; edge: Theme.teal[3]; outline: 2.5 }
            }
        }
    }
    Row { objectName: "dealCards"; anchors.horizontalCenter: parent.horizontalCenter; y: 200; spacing: 16 }
    Art { objectName: "cardUpgrade"; x: 455; y: 380; width: 100; height: 120; sprite: "shop/card-back"; visible: false }
}
