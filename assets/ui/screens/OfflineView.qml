import QtQuick
import Tovenmark

View {
    z: Layer.panel; visible: false

    Backdrop {}
    Touchable { anchors.fill: parent }
    Item {
        anchors.centerIn: parent

        Wordmark { anchors.horizontalCenter: parent.horizontalCenter; y: -740 }
        Rays { x: -500; y: -680; width: 1000; height: 1000; opacity: 0.6 }
        Art { x: -390; y: -460; sprite: "modes/carrom"; width: 780; height: 570 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 200; spacing: 20

            Art { sprite: "icons/wifi-off"; width: 72; height: 72 }
            Label { anchors.verticalCenter: parent.verticalCenter; term: "You are playing offline"; size: Theme.button; color: Theme.mist; maxWidth: 800 }
        }
        GameButton { objectName: "buttonOfflineModes"; x: -340; y: 340; width: 680; height: 160; tone: Theme.green; term: "Play Offline"; size: Theme.title }
        GameButton { objectName: "buttonConnect"; x: -250; y: 540; width: 500; height: 120; term: "Connect" }
    }
}
