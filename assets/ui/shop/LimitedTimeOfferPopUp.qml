import QtQuick
import Tovenmark

Popup {
    term: "Special Offer"
    sheetWidth: 1040; sheetHeight: 860

    Well {
        x: 0; y: 80; width: 1010; height: 740; radius: Theme.radiusCard
        LimitedOfferBody { y: 10 }
    }
}
