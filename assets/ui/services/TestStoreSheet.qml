import QtQuick
import Tovenmark

// The test store's sheet, in place of the platform's payment screen.
Popup {
    // Over the busy overlay that waits for it.
    z: Layer.busy + 1
    closable: false
    term: "Test Store"
    sheetWidth: 900; sheetHeight: 760

    Plate {
        x: 40; y: 110; width: parent.width - 80; height: 300; radius: Theme.radiusCard
        from: Theme.panel[1]; to: Theme.panel[3]

        Art { anchors.centerIn: parent; width: 300; height: 300; sprite: "decor/mandala"; opacity: 0.14 }
        Label {
            objectName: "textProduct"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 58; maxWidth: 720; size: Theme.body; color: Theme.mist
        }
        Label {
            objectName: "textPrice"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 134; maxWidth: 720; size: Theme.hero; color: Theme.gold
        }
    }
    Label {
        x: 56; y: 440; width: parent.width - 112
        wrap: true; size: Theme.body; color: Theme.ink; drop: 0
        term: "Test store: no money is charged"
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
        spacing: Theme.gap
        GameButton { objectName: "buttonCancel"; width: 360; height: 132; term: "Cancel"; tone: Theme.ruby }
        GameButton { objectName: "buttonBuy"; width: 360; height: 132; term: "Buy"; tone: Theme.green }
    }
}
