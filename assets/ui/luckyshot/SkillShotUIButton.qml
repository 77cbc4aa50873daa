import QtQuick
import Tovenmark

// The home screen's way into Lucky Shot: a target in a brass ring, and under it either its name or the countdown.
Item {
    width: 192; height: 200

    Pressable {
        objectName: "skillShotButton"
        anchors.fill: parent

        Item {
            objectName: "attention"
            width: parent.width; height: parent.height

            Art { x: 6; y: -4; width: 180; height: 180; sprite: "effects/glow"; opacity: 0.6 }
            Ring { x: 26; y: 8; width: 140; height: 140; color: Theme.brass; thickness: 10 }
            Art { x: 38; y: 20; width: 116; height: 116; sprite: "icons/lucky" }
        }
        Item {
            x: 0; y: 136; width: 192; height: 56

            Well { anchors.fill: parent; radius: 24 }
            Item {
                objectName: "availableHolder"
                anchors.fill: parent
                Label { objectName: "availableText"; anchors.centerIn: parent; term: "Lucky Shot"; size: Theme.caption; maxWidth: 176 }
            }
            Item {
                objectName: "countdownHolder"
                anchors.fill: parent
                Art { x: 10; y: 10; width: 36; height: 36; sprite: "icons/timer" }
                Label { objectName: "resetTimeText"; anchors.centerIn: parent; anchors.horizontalCenterOffset: 18; size: Theme.caption; color: Theme.gold; maxWidth: 140 }
            }
        }
    }
}
