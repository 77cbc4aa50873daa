import QtQuick
import Tovenmark

// Darkens what lies behind a popup and keeps presses from it.
Touchable {
    objectName: "dimmer"
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: "#C0020F16" }
}
