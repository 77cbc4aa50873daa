import QtQuick
import Tovenmark

RewardCard {
    id: root
    property bool gems: false

    face {
        heading: "TREASURE"; tone: root.gems ? Theme.teal : Theme.saffron
        sprite: root.gems ? "shop/gems-2" : "shop/coins-2"; windowHeight: 360; pictureSize: 290
    }
}
