import QtQuick
import Tovenmark

// A striker with a brass arc running round it.
Item {
    id: root
    width: 180; height: width

    Art { anchors.centerIn: parent; width: root.width * 1.9; height: width; sprite: "effects/glow-cool" }
    Ring { anchors.fill: parent; thickness: root.width / 15; color: "#80041C27" }
    Ring { id: arc; anchors.fill: parent; thickness: root.width / 15; fill: 0.3; color: Theme.gold }
    Art { anchors.centerIn: parent; width: Math.round(root.width * 0.68); height: width; sprite: "pieces/striker-0" }
    Clip {
        autoPlay: true; loops: Animation.Infinite
        NumberAnimation { target: arc; property: "rotation"; from: 0; to: 360; duration: 1000 }
    }
}
