import QtQuick
import Tovenmark

MenuBar {
    // The whole balance takes the press, since the plus alone is too small for a thumb.
    component Plus: Touchable {
        id: plus
        y: 24; height: 112

        Slab {
            x: plus.width - 66; y: 19; width: 70; height: 74; radius: 22; lip: 7
            tone: Theme.green; gloss: true; sunk: plus.pressed ? 4 : 0

            Art { x: 10; y: 8 + parent.sunk; width: 50; height: 50; sprite: "icons/plus" }
        }
    }

    visible: false
    z: Layer.bar

    Pressable {
        objectName: "buttonProfile"
        x: Theme.margin; y: 16; width: 124; height: 124

        Avatar { objectName: "imagePlayerProfile"; width: 124; level: 1 }
    }
    Balance { x: 236; y: 44; width: 340; icon: "icons/coin"; amountName: "textCoins" }
    Plus { objectName: "buttonAddCoins"; x: 236; width: 340 }
    Balance { x: 636; y: 44; width: 264; icon: "icons/gem"; amountName: "textGems" }
    Plus { objectName: "buttonAddGems"; x: 636; width: 264 }
    GameButton { objectName: "buttonSettings"; x: 948; y: 30; width: 96; height: 100; icon: "icons/settings" }
}
