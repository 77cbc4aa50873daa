import QtQuick
import Tovenmark

// First-time guidance over the home screen: a spotlight on the pool-disk entry, and the first chest's pointer.
View {
    z: Layer.panel; visible: false

    Item {
        objectName: "discpoolModeParent"; visible: false
        anchors.fill: parent

        // Everything but the entry is dimmed and ignores presses.
        Touchable { anchors.fill: parent }
        Art {
            id: entryGlow
            anchors.centerIn: entry
            width: entry.width * 1.5; height: entry.height * 1.5; sprite: "effects/glow-cool"

            Clip {
                autoPlay: true; loops: Animation.Infinite
                NumberAnimation { target: entryGlow; property: "opacity"; from: 0.4; to: 1; duration: 650; easing.type: Easing.InOutSine }
                NumberAnimation { target: entryGlow; property: "opacity"; from: 1; to: 0.4; duration: 650; easing.type: Easing.InOutSine }
            }
        }
        Rectangle { x: 0; y: 0; width: parent.width; height: entry.y; color: "#B8020F16" }
        Rectangle { x: 0; y: entry.y + entry.height; width: parent.width; height: parent.height - y; color: "#B8020F16" }
        Rectangle { x: 0; y: entry.y; width: entry.x; height: entry.height; color: "#B8020F16" }
        Rectangle { x: entry.x + entry.width; y: entry.y; width: parent.width - x; height: entry.height; color: "#B8020F16" }

        Touchable {
            id: entry
            objectName: "discpoolButton"
            x: 36; y: 800; width: 492; height: 330

            Highlight {}
        }
        Pane {
            // Over the carrom card's picture, clear of its play button.
            anchors { right: parent.right; rightMargin: Theme.margin; bottom: entry.top; bottomMargin: 40 }
            width: hint.width + 96; height: 96; radius: 48
            color: "#F2041C27"; borderColor: Theme.brass; borderWidth: 3

            Label { id: hint; anchors.centerIn: parent; term: "New here? Learn to play in a minute"; size: Theme.caption; color: Theme.gold; maxWidth: 560 }
        }
    }

    Item {
        objectName: "chestModeFTUE"; visible: false
        anchors.fill: parent

        // The home screen's room between the mode buttons and the chests, which the game measures when it shows.
        Item { id: chestHintRoom; objectName: "chestHintRoom"; width: parent.width; height: 96 }
        Pane {
            objectName: "chestCallout"
            // Narrower than its room by a clear band above and below, where a 16:9 screen has no room to spare.
            anchors.centerIn: chestHintRoom
            width: chestHint.width + 96; height: Math.min(96, chestHintRoom.height - 20); radius: height / 2
            color: "#F2041C27"; borderColor: Theme.gold; borderWidth: 3

            Label { id: chestHint; anchors.centerIn: parent; term: "Your first chest is ready!"; size: Theme.body; color: Theme.gold; maxWidth: 900 }
        }
    }

    // The finger tip lies on the item's place.
    Item {
        objectName: "handObject"; visible: false
        // How far below the tip the hand reaches at the low point of its tap, at scale 1.
        readonly property real reach: hand.lowY + hand.height * hand.lowScale

        Art {
            id: hand
            objectName: "handPicture"
            // Where the tap rests and where it presses, scaled about the top left.
            readonly property real restY: -14
            readonly property real lowY: 26
            readonly property real lowScale: 0.9
            x: -51; y: restY; width: 170; height: 170; sprite: "icons/hand"
            transformOrigin: Item.TopLeft

            Clip {
                autoPlay: true; loops: Animation.Infinite
                ParallelAnimation {
                    NumberAnimation { target: hand; property: "y"; from: hand.restY; to: hand.lowY; duration: 420; easing.type: Easing.OutQuad }
                    NumberAnimation { target: hand; property: "scale"; from: 1; to: hand.lowScale; duration: 420 }
                }
                ParallelAnimation {
                    NumberAnimation { target: hand; property: "y"; from: hand.lowY; to: hand.restY; duration: 420; easing.type: Easing.InQuad }
                    NumberAnimation { target: hand; property: "scale"; from: hand.lowScale; to: 1; duration: 420 }
                }
                PauseAnimation { duration: 300 }
            }
        }
    }
}
