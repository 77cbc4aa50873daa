import QtQuick
import Tovenmark

Popup {
    component Entry: Item {
        id: entry
        property alias icon: art.sprite
        property alias name: title.term
        property alias meaning: body.term
        width: 840; height: 190

        Well { width: 160; height: 160; radius: Theme.radiusCard; Art { id: art; anchors.centerIn: parent; width: 116; height: 116; fit: true } }
        Label { id: title; objectName: "entryText"; x: 192; y: 4; width: 640; size: Theme.button; color: Theme.ink; drop: 0 }
        Label { id: body; objectName: "entryText"; x: 192; y: 66; width: 640; wrap: true; size: 32; color: Theme.ink; drop: 0 }
    }

    term: "STRIKER STATS"; sheetHeight: 930

    Column {
        x: 48; y: 116

        Entry { icon: "icons/power"; name: "Power"; meaning: "How hard your strongest shot strikes." }
        Entry { icon: "icons/aim"; name: "Aim"; meaning: "How far your aiming line reaches." }
        Entry { icon: "icons/timer"; name: "Time"; meaning: "How long you have for each turn." }
        Entry { icon: "shop/cards"; name: "Cards"; meaning: "Cards unlock a striker, then raise its weakest stat." }
    }
}
