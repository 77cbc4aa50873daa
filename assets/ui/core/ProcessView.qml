import QtQuick
import Tovenmark

View {
    // The start-up wait happens behind the loading overlay, so that the window opens on that.
    property bool behindLoading: false
    visible: false
    z: behindLoading ? Layer.loading - 1 : Layer.busy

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
