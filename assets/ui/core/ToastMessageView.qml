import QtQuick
import Tovenmark

View {
    visible: false
    z: Layer.toast

    Slab {
        objectName: "objectContent"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 260 }
        width: message.width + 170; height: Math.max(116, message.height + 60); radius: 52

        Highlight { radius: 52; color: Theme.brass }
        Art { x: 30; y: (parent.height - 10 - height) / 2; width: 64; height: 64; sprite: "icons/info" }
        Label {
            id: message
            objectName: "textMessage"
            x: 116; y: (parent.height - 10 - height) / 2; maxWidth: 800; wrap: true; size: 38
        }
    }
}
