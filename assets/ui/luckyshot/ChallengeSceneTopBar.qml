import QtQuick
import Tovenmark
import "../screens"

// What stays above Lucky Shot's popups: the way out, and the balance while a reward is collected.
View {
    z: Layer.popup + 50

    GameButton { objectName: "backButton"; visible: false; x: Theme.margin; y: 44; icon: "icons/back"; tone: Theme.ruby }
    Item {
        objectName: "topBar"
        visible: false
        anchors.fill: parent

        Item {
            objectName: "objectContent"
            x: 0; y: 0; width: parent.width; height: 160

            Rectangle { anchors.fill: parent; color: Theme.night }
            Balance { objectName: "coinBalance"; x: 150; y: 44; width: 360; icon: "icons/coin"; amountName: "textCoins"; inset: 0 }
            Balance { objectName: "gemBalance"; x: 610; y: 44; width: 300; icon: "icons/gem"; amountName: "textGems"; inset: 0 }
            Item { objectName: "coinsImage"; x: 150; y: 40; width: 60; height: 60 }
            Item { objectName: "gemsImage"; x: 610; y: 40; width: 60; height: 60 }
        }
    }
}
