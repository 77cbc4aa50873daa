import QtQuick
import Tovenmark

View {
    visible: false
    z: Layer.notice

    Slab {
        anchors { centerIn: parent; verticalCenterOffset: 68 }
        width: 760; height: 170; radius: Theme.radiusCard; tone: Theme.ruby

        Art { x: 40; y: 36; width: 88; height: 88; fit: true; sprite: "icons/wifi-weak" }
        Label {
            x: 440 - width / 2; y: 80 - height / 2; maxWidth: 560
            term: "Syncing the board..."; size: Theme.button; edge: Theme.ruby[3]; outline: 3
        }
    }
}
