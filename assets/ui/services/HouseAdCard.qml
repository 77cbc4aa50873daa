import QtQuick
import Tovenmark

// The house advertisement, full screen over everything but the busy overlay.
View {
    id: root
    property bool isVideo: false
    visible: false
    z: Layer.busy - 1

    Rectangle { anchors.fill: parent; color: Theme.night }
    Rays { anchors.centerIn: parent; width: 1400; height: 1400; opacity: 0.35 }

    Slab {
        anchors.centerIn: parent
        width: 900; height: 1100; radius: Theme.radiusPopup; lip: 14; tone: Theme.teal

        Plate {
            anchors { fill: parent; margins: 15; bottomMargin: 29 }
            radius: Theme.radiusPopup - 15; from: Theme.panel[1]; to: Theme.panel[3]
        }
        Art { anchors.horizontalCenter: parent.horizontalCenter; y: 120; width: 520; height: 520; sprite: "decor/mandala"; opacity: 0.2 }
        Wordmark { anchors.horizontalCenter: parent.horizontalCenter; y: 280 }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 660; maxWidth: 780; size: Theme.body; color: Theme.mist
            term: root.isVideo ? "Watch to the end for your reward" : "A word from the house"
        }
        Label {
            objectName: "textCountdown"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 760; size: Theme.hero; color: Theme.gold
        }
        GameButton {
            objectName: "buttonClose"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 60 }
            width: 420; height: 132; term: "Close"; tone: Theme.green
        }
        GameButton {
            objectName: "buttonLeave"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 60 }
            width: 420; height: 132; term: "Leave"; tone: Theme.ruby
        }
    }
}
