import QtQuick
import Tovenmark

// The toast in the menu that says that a friend has come online.
View {
    visible: false
    z: Layer.toast

    Slab {
        objectName: "objectContent"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 420 }
        width: 1000; height: 196; radius: Theme.radiusCard; tone: Theme.panel

        Highlight { radius: Theme.radiusCard; color: Theme.aqua }
        Avatar { objectName: "imageProfile"; x: 22; y: 16; width: 150; height: 150 }
        Label { objectName: "textPlayerName"; x: 196; y: 30; maxWidth: 440; align: Label.Left; size: Theme.button }
        Label { objectName: "textSubText"; x: 196; y: 100; maxWidth: 440; align: Label.Left; size: Theme.caption; color: Theme.green[0] }
        GameButton { objectName: "buttonChallenge"; x: 650; y: 36; width: 230; height: 112; term: "Challenge"; size: Theme.caption; tone: Theme.saffron }
        GameButton { objectName: "buttonClose"; x: 896; y: 44; width: 84; height: 96; icon: "icons/close"; tone: Theme.ruby }
    }
}
