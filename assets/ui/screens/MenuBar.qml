import QtQuick
import Tovenmark

// The strip across the top of the menu's screens.
Touchable {
    width: 1080; height: 158

    Slab { x: -20; y: -30; width: 1120; height: 192; radius: 4; lip: 6 }
    Rectangle { y: 154; width: 1080; height: 4; color: Theme.brass }
}
