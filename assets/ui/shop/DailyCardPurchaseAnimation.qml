import QtQuick
import Tovenmark

View {
    id: root
    z: Layer.reveal

    Item { objectName: "startPosition"; anchors.centerIn: parent }
    Item { objectName: "endPosition"; x: 300; y: root.height - 100 }
    SpriteLayer { objectName: "trail"; width: 1080; height: 1600 }
    Art { objectName: "animationImage"; visible: false; width: 220; height: 220; fit: true }
    Item {
        objectName: "purchaseNewAnimation"
        visible: false
        anchors.centerIn: parent

        Rays { anchors.centerIn: parent }
        Art { objectName: "unlockImage"; anchors.centerIn: parent; width: 360; height: 360; fit: true }
    }
}
