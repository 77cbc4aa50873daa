import QtQuick
import Tovenmark

// A friend's challenge, or his answer to one.
Popup {
    z: Layer.offer
    term: "Challenge"
    sheetWidth: 900; sheetHeight: 940

    Art { x: parent.width / 2 - 260; y: 60; width: 520; height: 400; sprite: "effects/glow"; opacity: 0.5 }
    Avatar { objectName: "imagePlayerProfile"; x: parent.width / 2 - 110; y: 110; width: 220; height: 220 }
    Label { objectName: "textChallengerName"; anchors.horizontalCenter: parent.horizontalCenter; y: 350; maxWidth: 760; size: Theme.title; color: Theme.ink; drop: 0 }
    Label {
        objectName: "textChallengeMessage"
        x: 60; y: 440; width: parent.width - 120; wrap: true; size: Theme.button; color: Theme.ink; drop: 0
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 52 }
        spacing: Theme.gap

        GameButton { objectName: "buttonWaitFor2Mins"; width: 360; height: 132; term: "Wait 2 Mins"; size: Theme.caption; tone: Theme.blue }
        GameButton { objectName: "buttonPlayNow"; width: 360; height: 132; term: "Play Now"; tone: Theme.green }
    }
}
