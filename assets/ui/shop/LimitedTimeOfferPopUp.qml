import QtQuick
import Tovenmark

Popup {
    term: "Special Offer"
    sheetWidth: 1040; sheetHeight: 900

    Well {
        x: 0; y: 80; width: 1010; height: 770; radius: Theme.radiusCard
        LimitedOfferBody { y: 10 }
    }
}
