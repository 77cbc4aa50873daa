import QtQuick
import Tovenmark

// The animation camera draws the aim demonstration here, above the match screen.
SpriteLayer {
    anchors.fill: parent
    z: Layer.bar
}
