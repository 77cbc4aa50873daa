import QtQuick
import Tovenmark

// The home screen's gift: it bounces while something waits, and counts down otherwise.
Pressable {
    id: root
    width: 192; height: 200

    Slab { x: 16; y: 8; width: 160; height: 160; radius: 80; lip: 8; tone: Theme.ruby; gloss: true }
    Art { x: 26; y: 18; width: 140; height: 140; sprite: "effects/glow"; opacity: collect.visible ? 0.9 : 0.3 }
    Art { objectName: "giftIcon"; x: 46; y: 30; width: 100; height: 100; sprite: "icons/gift"; grey: !root.interactable }
    Badge { visible: collect.visible; x: 136; y: 0; text: "!"; tone: Theme.green }
    Slab {
        objectName: "collectGroup"
        id: collect
        anchors.horizontalCenter: parent.horizontalCenter; y: 140; width: 184; height: 56; radius: 28; lip: 5; tone: Theme.green; shadow: false

        Label { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; term: "Collect"; maxWidth: 168; size: Theme.caption; edge: Theme.green[3]; outline: 2 }
    }
    Slab {
        objectName: "timerGroup"
        anchors.horizontalCenter: parent.horizontalCenter; y: 140; width: 184; height: 56; radius: 28; lip: 5; tone: Theme.panel; shadow: false

        Label { objectName: "timerText"; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; text: "--:--:--"; maxWidth: 168; size: Theme.caption; edge: Theme.panel[3]; outline: 2 }
    }
}
