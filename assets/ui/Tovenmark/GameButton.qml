import QtQuick
import Tovenmark

// A raised button with an icon, a caption or both. Children sit on its face.
Touchable {
    id: root
    property alias text: label.text
    property alias term: label.term
    property alias size: label.size
    property alias icon: art.sprite
    property real iconSize: Math.round(height * 0.58)
    property var tone: Theme.teal
    // What it shows while it takes no press: disabled, unless it stands for a choice already made.
    property var lockedTone: Theme.slate
    property alias radius: slab.radius
    property alias lip: slab.lip
    default property alias content: face.data
    width: 104; height: 108

    Slab {
        id: slab
        width: root.width; height: root.height
        tone: root.interactable ? root.tone : root.lockedTone
        gloss: true
        sunk: root.pressed ? 6 : 0
        Behavior on sunk { NumberAnimation { duration: root.pressed ? 60 : 140; easing.type: Easing.OutQuad } }
    }
    Item {
        id: face
        readonly property real iconRoom: art.sprite === "" ? 0 : art.width + (label.width > 0 ? 16 : 0)
        y: slab.sunk; width: root.width; height: root.height - slab.lip

        Art {
            id: art
            x: (face.width - face.iconRoom - label.width) / 2; y: (face.height - height) / 2
            width: root.iconSize; height: root.iconSize; fit: true
        }
        Label {
            id: label
            x: art.x + face.iconRoom; y: (face.height - height) / 2
            maxWidth: root.width - 44 - (art.sprite === "" ? 0 : art.width + 16)
            size: Theme.button; edge: slab.tone[3]; outline: 3
        }
    }
}
