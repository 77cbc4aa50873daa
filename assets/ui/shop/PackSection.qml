import QtQuick
import Tovenmark

// A heading over the six packs of one currency.
Item {
    width: 1008; height: tiles.y + tiles.height

    Art { x: 120; y: 30; width: 200; height: 28; sprite: "decor/flourish" }
    Art { x: 688; y: 30; width: 200; height: 28; sprite: "decor/flourish"; mirror: true }
    Label {
        objectName: "textSectionTitle"
        anchors.horizontalCenter: parent.horizontalCenter; y: 44 - height / 2
        maxWidth: 340; size: Theme.title; color: Theme.gold; edge: Theme.night; outline: 4
    }
    Grid { id: tiles; objectName: "packTiles"; y: 92; columns: 3; spacing: Theme.gap }
}
