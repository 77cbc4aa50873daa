import QtQuick
import Tovenmark

// The key just won, and how near it brings its chest.
TierSlab {
    objectName: "chestBox"; visible: false
    width: 860; height: 176

    Art { objectName: "keyImage"; x: 24; y: 24; width: 116; height: 116; sprite: "keys/bronze" }
    Label { x: 112; y: 92; text: "+1"; size: 38; color: Theme.gold; edge: Theme.night; outline: 3 }
    Item {
        objectName: "fillBarParent"
        x: 220; y: 52; width: 420; height: 60

        Art { objectName: "fillGlow"; anchors.centerIn: parent; sprite: "effects/soft"; width: 560; height: 160; color: "transparent" }
        Bar { objectName: "chestFill"; anchors.fill: parent }
        Art { objectName: "fillBarKeyImage"; x: -20; y: -6; width: 72; height: 72; sprite: "keys/bronze" }
        Label { objectName: "keyText"; anchors.centerIn: parent; size: Theme.body; edge: Theme.night; outline: 3 }
        SpriteLayer { objectName: "fillParticle"; anchors.centerIn: parent; width: 600; height: 300 }
    }
    GameButton { objectName: "buttonOpenChest"; visible: false; x: 240; y: 28; width: 380; height: 112; tone: Theme.saffron; term: "Open" }
    Pressable {
        objectName: "chestButton"
        x: 660; y: -14; width: 186; height: 170
        Art { objectName: "chestImage"; anchors.fill: parent; sprite: "chests/bronze" }
    }
}
