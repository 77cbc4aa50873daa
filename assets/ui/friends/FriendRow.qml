import QtQuick
import Tovenmark

// One friend of the list.
Item {
    width: 1008; height: 190

    Slab { anchors.fill: parent; radius: Theme.radiusCard; tone: Theme.panel }
    Pane { objectName: "imageBackground"; x: 12; y: 10; width: parent.width - 24; height: parent.height - 30; radius: Theme.radiusCard - 10; color: "#33485A" }
    Touchable {
        objectName: "buttonFriendProfile"
        x: 28; y: 14; width: 150; height: 150

        Avatar { objectName: "imagePlayerProfile"; anchors.fill: parent }
        Pane {
            objectName: "goOnlineImageObject"
            x: 112; y: 108; width: 36; height: 36; radius: 18; color: Theme.green[1]; borderColor: Theme.night; borderWidth: 4
        }
    }
    Label { objectName: "textFriendName"; x: 206; y: 28; maxWidth: 470; align: Label.Left; size: Theme.button }
    Label { objectName: "textFriendStatus"; x: 206; y: 100; maxWidth: 300; align: Label.Left; size: Theme.caption; color: Theme.mist }
    Art {
        x: 560; y: 70; width: 84; height: 84; sprite: "icons/level"
        Label { objectName: "textXp"; anchors.centerIn: parent; size: 30; drop: 0 }
    }
    GameButton {
        objectName: "challangeButton"
        x: parent.width - 300; y: 36; width: 268; height: 112; term: "Challenge"; size: Theme.caption; tone: Theme.saffron
    }
}
