import QtQuick
import Tovenmark

View {
    id: root
    visible: false
    z: Layer.panel

    Touchable { anchors.fill: parent }
    Backdrop {}
    Item {
        x: root.width / 2; y: Math.round(root.height * 0.42)

        Art { anchors.centerIn: parent; width: 1000; height: 1000; sprite: "decor/mandala"; opacity: 0.1 }
        Art { anchors.centerIn: parent; width: 1000; height: 1000; sprite: "effects/glow-cool"; opacity: 0.8 }
        Art { x: -width / 2; y: -130; width: 860; sprite: "modes/carrom" }
        Wordmark { x: -width / 2; y: -380; size: 132; maxWidth: 920 }
        Art { x: -52; y: -500; width: 104; height: 104; sprite: "pieces/striker-0" }
        Art { x: -330; y: -466; width: 250; height: 38; sprite: "decor/flourish" }
        Art { x: 80; y: -466; width: 250; height: 38; sprite: "decor/flourish"; mirror: true }
    }
    GameButton {
        objectName: "buttonQuitLogin"
        anchors { top: parent.top; right: parent.right; margins: Theme.margin }
        icon: "icons/exit"
    }
    Column {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 90 + (root.height - 1920) / 4 }
        width: 780; spacing: Theme.gap

        GameButton {
            objectName: "buttonGuest"
            width: parent.width; height: 164; radius: Theme.radiusCard
            term: "PLAY AS GUEST"; size: Theme.title; tone: Theme.green
        }
        GameButton {
            objectName: "buttonSocial"
            width: parent.width; height: 132; term: "Sign in with friends"; icon: "icons/friends"; tone: Theme.blue
        }
        GameButton {
            objectName: "buttonApple"
            visible: false
            width: parent.width; height: 132; term: "Sign in with Apple"; tone: Theme.slate
        }
        Label {
            width: parent.width
            term: "Sign in to keep your progress on any device."; size: Theme.caption; color: Theme.mist
        }
    }
}
