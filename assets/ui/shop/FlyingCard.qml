import QtQuick
import Tovenmark

Slab {
    property alias sprite: picture.sprite
    visible: false
    width: 190; height: 240; radius: 24; tone: Theme.saffron

    Art { id: picture; x: 20; y: 40; width: 150; height: 150; fit: true }
}
