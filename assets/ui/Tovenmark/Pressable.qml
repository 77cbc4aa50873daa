import QtQuick
import Tovenmark

// A card or icon that gives way under the finger.
Touchable {
    id: root
    default property alias content: body.data

    Item {
        id: body
        width: root.width; height: root.height
        scale: root.pressed ? 0.95 : 1
        Behavior on scale { NumberAnimation { duration: root.pressed ? 60 : 140; easing.type: Easing.OutBack } }
    }
}
