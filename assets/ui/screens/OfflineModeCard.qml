import QtQuick
import Tovenmark

Pressable {
    id: root
    property var tone
    property alias picture: art.sprite
    property alias term: label.term
    width: 272; height: 264

    Slab {
        anchors.fill: parent
        tone: root.tone; radius: Theme.radiusCard; lip: 12

        Art { anchors.centerIn: art; sprite: "effects/rays"; width: root.width - 16; height: art.height; opacity: 0.5 }
        Art { id: art; x: 14; y: 8; width: root.width - 28; height: root.height - 104; fit: true }
        Pane {
            x: 12; y: root.height - 92; width: root.width - 24; height: 68; radius: Theme.radiusControl
            color: Qt.alpha(root.tone[3], 0.6)
            Label { id: label; anchors.centerIn: parent; size: root.width > 400 ? Theme.button : Theme.body; edge: root.tone[3]; outline: 3; maxWidth: parent.width - 24 }
        }
    }
}
