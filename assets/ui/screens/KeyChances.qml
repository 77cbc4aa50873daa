import QtQuick
import Tovenmark

// The keys that a win can bring, in the order of their types, each with its chance.
Row {
    component Chance: Item {
        property alias sprite: key.sprite
        objectName: "roomKey"
        visible: false
        width: 158; height: 80

        Art { id: key; width: 76; height: 76 }
        Label { objectName: "textProbability"; x: 76; y: 42 - height / 2; maxWidth: 78; size: 30 }
    }

    Chance { sprite: "keys/bronze" }
    Chance { sprite: "keys/silver" }
    Chance { sprite: "keys/gold" }
    Chance { sprite: "keys/epic" }
}
