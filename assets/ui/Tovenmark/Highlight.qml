import QtQuick
import Tovenmark

// Marks its parent as the one panel that asks for attention.
Rim {
    anchors.fill: parent
}
