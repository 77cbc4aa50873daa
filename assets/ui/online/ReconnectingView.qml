import QtQuick
import Tovenmark

View {
    visible: false
    z: Layer.popup

    Dimmer {}
    Slab {
        anchors.centerIn: parent
        width: 760; height: 480; radius: Theme.radiusPopup

        Art { anchors.centerIn: spinner; width: 560; height: 300; sprite: "effects/glow-cool" }
        Spinner { id: spinner; anchors.horizontalCenter: parent.horizontalCenter; y: 56; width: 230; height: 230 }
        Art { anchors.centerIn: spinner; width: 100; height: 100; fit: true; sprite: "icons/wifi-weak" }
        Label {
            objectName: "reconnectText"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 340; maxWidth: 680; size: Theme.button
        }
    }
}
