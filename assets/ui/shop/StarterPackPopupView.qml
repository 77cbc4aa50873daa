import QtQuick
import Tovenmark

Popup {
    term: "Special Offer"
    sheetWidth: 1040; sheetHeight: 600

    StarterPackView { objectName: "starterPack"; x: 1; y: 100 }
}
