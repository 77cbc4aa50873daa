import QtQuick
import Tovenmark

Touchable {
    id: root
    property real value: 0
    property real minValue: 0
    property real maxValue: 1
    readonly property real share: maxValue > minValue ? Math.max(0, Math.min(1, (value - minValue) / (maxValue - minValue))) : 0
    width: 480; height: 96
    keepsDrags: true

    onTouched: point => {
        const reached = Math.max(0, Math.min(1, (point.x - knob.width / 2) / (width - knob.width)))
        value = minValue + reached * (maxValue - minValue)
        Bridge.raise(root, "changed")
    }

    Bar { anchors.verticalCenter: parent.verticalCenter; width: root.width; height: 36; fill: root.share; fullTone: tone }
    Slab {
        id: knob
        anchors.verticalCenter: parent.verticalCenter
        x: root.share * (root.width - width); width: 60; height: 64; radius: 30; lip: 6; tone: Theme.saffron
    }
}
