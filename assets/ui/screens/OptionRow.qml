import QtQuick
import Tovenmark

// A setting's icon and name; its switch is the child.
Item {
    property alias icon: art.sprite
    property alias term: label.term
    default property alias content: control.data
    width: parent.width; height: 128

    Pane { anchors.fill: parent; radius: Theme.radiusControl; color: "#1A4A2A14" }
    Pane {
        x: 18; y: 18; width: 92; height: 92; radius: 46; color: Theme.teal[2]
        Art { id: art; anchors.centerIn: parent; width: 64; height: 64 }
    }
    Label { id: label; x: 134; anchors.verticalCenter: parent.verticalCenter; size: 38; color: Theme.ink; drop: 0; maxWidth: parent.width - 350 }
    Item { id: control; x: parent.width - 108; y: 64 }
}
