import QtQuick
import Tovenmark

// The limited-time offer in the shop's special deals.
Item {
    width: 1008; height: 780

    Slab { anchors.fill: parent; radius: Theme.radiusCard; lip: 12; tone: Theme.panel }
    Item {
        anchors { fill: parent; margins: 6; bottomMargin: 18 }
        clip: true
        Art { anchors.centerIn: parent; width: 900; height: 900; sprite: "decor/mandala"; opacity: 0.08 }
    }
    LimitedOfferBody { y: 20 }
}
