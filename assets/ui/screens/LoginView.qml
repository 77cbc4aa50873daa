import QtQuick
import Tovenmark
import "../core"

View {
    id: root
    visible: false
    z: Layer.panel

    Touchable { anchors.fill: parent }
    Backdrop {}
    TitleArt {}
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
