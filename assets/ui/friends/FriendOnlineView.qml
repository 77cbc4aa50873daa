import QtQuick
import Tovenmark

// The toast in the menu that says that a friend has come online. For its few seconds it lies over the top bar, beside
// the corner where a screen keeps its back button, and hides no room card, price or play button.
View {
    visible: false
    z: Layer.toast

    Slab {
        objectName: "objectContent"
        anchors { right: parent.right; rightMargin: 16; top: parent.top; topMargin: 10 }
        width: 900; height: 150; radius: Theme.radiusCard; tone: Theme.panel

        Highlight { radius: Theme.radiusCard; color: Theme.aqua }
        Avatar { objectName: "imageProfile"; x: 14; y: 12; width: 120; height: 120 }
        Label { objectName: "textPlayerName"; x: 150; y: 16; maxWidth: 366; align: Label.Left; size: Theme.button }
        Label { objectName: "textSubText"; x: 150; y: 84; maxWidth: 366; align: Label.Left; size: Theme.caption; color: Theme.green[0] }
        GameButton { objectName: "buttonChallenge"; x: 530; y: 22; width: 240; height: 100; term: "Challenge"; size: Theme.caption; tone: Theme.saffron }
        GameButton { objectName: "buttonClose"; x: 790; y: 26; width: 96; height: 92; icon: "icons/close"; tone: Theme.ruby }
    }
}
