import QtQuick
import Tovenmark

View {
    visible: false
    z: Layer.busy

    Dimmer {}
    Slab {
        anchors.centerIn: parent
        width: 560; height: 430; radius: Theme.radiusPopup

        Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: 64 }
        Label {
            objectName: "textMessage"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 296; maxWidth: 490; size: Theme.button
        }
    }
}
