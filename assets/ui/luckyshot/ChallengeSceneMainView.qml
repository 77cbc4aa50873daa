import QtQuick
import Tovenmark

// The challenge scene's own screen: the board's touch area, the back button and a balance that counts up.
View {
    Touchable { objectName: "inputButton"; anchors.fill: parent }
    Item { objectName: "controls"; anchors.fill: parent; visible: false }
    // The balance takes its place while a reward is collected.
    Label {
        objectName: "title"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 62 }
        term: "LUCKY SHOT"; size: Theme.title; color: Theme.gold; edge: Theme.night; outline: 4; maxWidth: 600
        // It goes at once, as the balance comes, and fades back in after the balance has gone.
        opacity: visible ? 1 : 0
        Behavior on opacity { enabled: opacity < 1; NumberAnimation { duration: 160 } }
    }

    Label {
        objectName: "shootHint"; visible: false
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 180 }
        term: "Pull back from the striker to shoot"; size: Theme.caption; color: Theme.mist; maxWidth: 900
    }
}
