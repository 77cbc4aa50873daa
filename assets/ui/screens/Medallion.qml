import QtQuick
import Tovenmark

// A round button beside the wordmark, with a caption plate. Children, such as a badge, lie on top.
Pressable {
    property alias icon: art.sprite
    property alias term: caption.term
    property alias text: caption.text

    width: 192; height: 200

    Slab {
        x: 18; width: 156; height: 164; radius: 78; lip: 8; tone: Theme.saffron

        Well { x: 10; y: 10; width: 136; height: 136 }
        Art { x: 3; y: 3; width: 150; height: 150; sprite: "effects/glow-cool" }
        Art { id: art; x: 22; y: 14; width: 112; height: 112; fit: true }
    }
    Slab {
        y: 136; width: 192; height: 56; radius: 20; lip: 6

        Label { id: caption; anchors { centerIn: parent; verticalCenterOffset: -2 } maxWidth: 172; size: Theme.caption }
    }
}
