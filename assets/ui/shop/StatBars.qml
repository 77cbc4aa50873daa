import QtQuick
import Tovenmark

// A striker's power, aim and time, each out of ten.
Item {
    id: root
    property int power
    property int aim
    property int time
    // The stat that is about to rise, or -1.
    property int preview: -1

    component Stat: Bar {
        property alias icon: art.sprite
        x: 40; width: 244; height: 22; tone: Theme.saffron; fullTone: Theme.green

        Art { id: art; x: -38; y: -5; width: 32; height: 32 }
    }

    objectName: "stats"
    x: 18; y: parent.footY + 56; width: 284; height: 86

    Stat { icon: "icons/power"; fill: root.power / 10 }
    Stat { y: 32; icon: "icons/aim"; fill: root.aim / 10 }
    Stat { y: 64; icon: "icons/timer"; fill: root.time / 10 }
    Art {
        id: pulse
        visible: root.preview >= 0
        x: 22 + 24.4 * (([root.power, root.aim, root.time][root.preview] || 0) + 0.5); y: 32 * root.preview - 7
        width: 36; height: 36; sprite: "effects/sparkle"; color: Theme.green[0]

        Clip {
            autoPlay: true; loops: Animation.Infinite
            NumberAnimation { target: pulse; property: "scale"; from: 0.8; to: 1.6; duration: 240 }
            NumberAnimation { target: pulse; property: "scale"; to: 0.8; duration: 240 }
        }
    }
}
