import QtQuick
import Tovenmark

// The cards are moved from C++. The scroll area only takes a drag away from the buttons on them.
ScrollArea {
    id: root

    width: 1080; height: 1360
    horizontal: true

    Item { objectName: "scrollParent"; y: 40; width: root.width; height: root.height - y }
    GameButton {
        objectName: "buttonPreviousRoom"
        x: 24; y: root.height / 2 - 40; width: 104; height: 124; tone: Theme.saffron

        Art { anchors.centerIn: parent; width: 60; height: 60; sprite: "icons/chevron"; mirror: true }
    }
    GameButton {
        objectName: "buttonNextRoom"
        x: 952; y: root.height / 2 - 40; width: 104; height: 124; tone: Theme.saffron

        Art { anchors.centerIn: parent; width: 60; height: 60; sprite: "icons/chevron" }
    }
}
