import QtQuick
import Tovenmark

Slab {
    width: 756; height: 112; radius: Theme.radiusControl; lip: 6; tone: Theme.panel; shadow: false

    Art { x: 18; y: 14; width: 76; height: 76; sprite: "icons/friends" }
    Label {
        objectName: "textInviterName"
        x: 112; y: (parent.height - 6 - height) / 2; maxWidth: 300; align: Label.Left; size: Theme.body
    }
    GameButton { objectName: "buttonAccept"; x: 428; y: 12; width: 200; height: 84; term: "Accept"; size: Theme.caption; tone: Theme.green }
    GameButton { objectName: "buttonDecline"; x: 644; y: 12; width: 96; height: 84; icon: "icons/close"; tone: Theme.ruby }
}
