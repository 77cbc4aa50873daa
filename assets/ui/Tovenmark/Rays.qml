import QtQuick
import Tovenmark

Art {
    id: root
    width: 820; height: width
    sprite: "effects/rays"

    Clip {
        autoPlay: true; loops: Animation.Infinite
        NumberAnimation { target: root; property: "rotation"; from: 0; to: 360; duration: 24000 }
    }
}
