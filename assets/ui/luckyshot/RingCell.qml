import QtQuick
import Tovenmark

// One ring's reward: its colour, what it pays, and whether it has paid.
Item {
    id: cell
    property color ringColor
    property string ringTerm
    readonly property alias circle: circleItem
    width: 236; height: 200

    Slab { anchors.fill: parent; radius: Theme.radiusControl; lip: 8; tone: Theme.panel }
    Art { x: 8; y: 6; width: 220; height: 120; sprite: "effects/glow-cool"; opacity: 0.5 }
    Item {
        id: circleItem
        objectName: "circle"
        x: 14; y: 14; width: 40; height: 40
        transformOrigin: Item.Center

        Art { anchors.fill: parent; sprite: "effects/disc"; color: cell.ringColor }
        Art { anchors.fill: parent; sprite: "effects/ring"; color: Theme.ivory }
    }
    Art { objectName: "rewardImage"; anchors.horizontalCenter: parent.horizontalCenter; y: 12; width: 80; height: 80; fit: true }
    Label { objectName: "rewardAmount"; anchors.horizontalCenter: parent.horizontalCenter; y: 90; size: Theme.button; color: Theme.gold; outline: 3; maxWidth: 210 }
    Label { anchors.horizontalCenter: parent.horizontalCenter; y: 146; term: cell.ringTerm; size: 24; color: cell.ringColor; maxWidth: 210 }
    Item {
        objectName: "correctImage"
        anchors.fill: parent

        Rectangle { anchors { fill: parent; bottomMargin: 8 } radius: Theme.radiusControl; color: "#99041C27" }
        Art { anchors.centerIn: parent; width: 110; height: 110; sprite: "icons/check"; color: Theme.green[1] }
    }
}
