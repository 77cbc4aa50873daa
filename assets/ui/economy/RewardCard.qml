import QtQuick
import Tovenmark

import "../shop"

// What the cards of a chest share. Children go on the face.
Item {
    id: root
    readonly property alias face: face
    default property alias content: face.data
    width: 320; height: 500

    Art { objectName: "revealGlow"; x: -170; y: -190; width: 660; height: 880; sprite: "effects/soft"; color: "transparent" }
    ItemFace {
        id: face

        Label {
            objectName: "amountText"
            x: 298 - width; y: 56 + face.windowHeight - height; maxWidth: 270
            size: 52; color: Theme.gold; outline: 4
        }
    }
    Slab {
        objectName: "watchAdRewardParent"
        visible: false
        anchors.fill: parent; radius: Theme.radiusControl; tone: Theme.panel

        Art { x: 10; y: 10; width: 300; height: 360; sprite: "effects/rays" }
        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 14; term: "BONUS CARD"; maxWidth: 280; size: Theme.caption; color: Theme.gold; outline: 2.5 }
        Art { x: 58; y: 84; width: 204; height: 272; rotation: -5; sprite: "shop/card-back" }
        GameButton {
            objectName: "buttonWatchAd"
            x: 16; y: 388; width: 288; height: 96; radius: 22; tone: Theme.green; icon: "icons/video"; term: "FREE"; size: 38
        }
    }
}
