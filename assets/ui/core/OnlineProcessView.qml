import QtQuick
import Tovenmark

View {
    visible: false
    z: Layer.busy

    Dimmer {}
    Spinner { anchors.centerIn: parent }
}
