import QtQuick
import Tovenmark

// The chests that the shop sells.
Item {
    width: 1008; height: 540

    Art { x: 110; y: 30; width: 200; height: 28; sprite: "decor/flourish" }
    Art { x: 698; y: 30; width: 200; height: 28; sprite: "decor/flourish"; mirror: true }
    Label { anchors.horizontalCenter: parent.horizontalCenter; y: 44 - height / 2; term: "Chests"; maxWidth: 360; size: Theme.title; color: Theme.gold; edge: Theme.night; outline: 4 }
    Row { objectName: "premiumChests"; y: 96; spacing: Theme.gap }
}
