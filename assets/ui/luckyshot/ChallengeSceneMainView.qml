import QtQuick
import Tovenmark
import "../screens"

// The challenge scene's own screen: the board's touch area, the back button and a balance that counts up.
View {
    Touchable { objectName: "inputButton"; anchors.fill: parent }
    Item { objectName: "controls"; anchors.fill: parent; visible: false }

    GameButton { objectName: "backButton"; visible: false; x: Theme.margin; y: 44; icon: "icons/back"; tone: Theme.ruby }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 62 }
        term: "LUCKY SHOT"; size: Theme.title; color: Theme.gold; edge: Theme.night; outline: 4; maxWidth: 600
    }
    Item {
        objectName: "topBar"
        visible: false
        anchors.fill: parent
        z: Layer.popup + 50

        Item {
            objectName: "objectContent"
            x: 0; y: 0; width: parent.width; height: 160

            Rectangle { anchors.fill: parent; color: "#E6041C27" }
            Balance { x: 150; y: 44; width: 360; icon: "icons/coin"; amountName: "textCoins"; inset: 0 }
            Balance { x: 610; y: 44; width: 300; icon: "icons/gem"; amountName: "textGems"; inset: 0 }
            Item { objectName: "coinsImage"; x: 150; y: 40; width: 60; height: 60 }
            Item { objectName: "gemsImage"; x: 610; y: 40; width: 60; height: 60 }
        }
    }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 180 }
        term: "Pull back from the striker to shoot"; size: Theme.caption; color: Theme.mist; maxWidth: 900
    }
}
