import QtQuick
import Tovenmark

Item {
    width: 1008; height: 56

    Slab {
        objectName: "chestTimer"
        x: 204; y: 8; width: 600; height: 54; radius: 26; lip: 4; shadow: false

        Sentence {
            objectName: "keyTimerRow"
            anchors.fill: parent

            Art { id: timerIcon; anchors { left: parent.left; leftMargin: -10 } y: -8; width: 64; height: 64; sprite: "icons/timer" }
            Item {
                anchors { left: timerIcon.right; right: timerBar.left; top: parent.top; bottom: parent.bottom }

                Label { objectName: "keyTimerWords"; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; term: "Back to 1 key in"; maxWidth: 300; size: Theme.caption }
            }
            Bar {
                id: timerBar
                objectName: "chestTimerFill"
                anchors { right: parent.right; rightMargin: 10 } y: 7; width: 214; height: 38; fullTone: Theme.teal

                Label { objectName: "timerText"; anchors.centerIn: parent; size: Theme.caption; outline: 2.5 }
            }
        }
    }
}
