import QtQuick
import Tovenmark

// The main camera draws the board and its pieces here.
SpriteLayer {
    anchors.fill: parent
    z: Layer.board
}
