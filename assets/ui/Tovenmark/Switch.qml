import QtQuick
import Tovenmark

Touchable {
    id: root
    property bool isOn: false
    width: 176; height: 96

    onClicked: {
        isOn = !isOn
        Bridge.raise(root, "changed")
    }

    Bar { y: 12; width: root.width; height: 72; fill: root.isOn ? 1 : 0 }
    Slab {
        x: root.isOn ? root.width - width : 0; y: 2; width: 88; height: 92; radius: 44; lip: 6
        tone: root.isOn ? Theme.saffron : Theme.slate
        Behavior on x { NumberAnimation { duration: 140; easing.type: Easing.OutCubic } }
    }
}
