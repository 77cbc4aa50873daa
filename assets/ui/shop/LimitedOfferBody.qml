import QtQuick
import Tovenmark

// The countdown and the two items of the limited-time offer.
Item {
    width: 1008; height: 750

    Label { anchors.horizontalCenter: parent.horizontalCenter; y: 48 - height / 2; term: "Limited Offer"; maxWidth: 700; size: Theme.title; color: Theme.gold; edge: Theme.night; outline: 4 }
    Slab {
        anchors.horizontalCenter: parent.horizontalCenter; y: 90; width: 380; height: 66; radius: 33; lip: 5; tone: Theme.ruby; shadow: false

        Row {
            anchors.centerIn: parent; anchors.verticalCenterOffset: -2; spacing: 10
            Art { width: 40; height: 40; sprite: "icons/clock"; anchors.verticalCenter: parent.verticalCenter }
            Label { objectName: "textEndInTime"; text: "--d:--h:--m"; size: 32; edge: Theme.ruby[3]; outline: 2.5 }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter; y: 176; spacing: Theme.gap
        LimitedOfferSlot {}
        LimitedOfferSlot {}
    }
}
