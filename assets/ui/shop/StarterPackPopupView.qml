import QtQuick
import Tovenmark

Popup {
    term: "Special Offer"
    sheetWidth: 1060; sheetHeight: 640

    StarterPackView { objectName: "starterPack"; x: 8; y: 110 }
}
