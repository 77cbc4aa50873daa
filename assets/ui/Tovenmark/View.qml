import QtQuick
import Tovenmark

// The root of a layout that covers the canvas.
Item {
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    z: Layer.screen
}
