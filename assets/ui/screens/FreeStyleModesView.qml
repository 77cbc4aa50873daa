import QtQuick
import Tovenmark

Popup {
    title: "Free style test"; sheetHeight: 920

    component Entry: Item {
        property alias caption: label.text
        width: 840; height: 96
        Label { id: label; anchors.verticalCenter: parent.verticalCenter; size: Theme.caption; color: Theme.ink; drop: 0; maxWidth: 620 }
    }
    component Digits: TextField { x: 650; width: 190; height: 96; maxLength: 3; text: "0" }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 116; spacing: 20

        Entry { caption: "Coins of each colour"; Digits { objectName: "coinCount"; text: "9" } }
        Entry { caption: "Rules: 0 black and white, 1 disc pool"; Digits { objectName: "gameMode" } }
        Entry { caption: "Match: 0 local, 1 computer, 2 online"; Digits { objectName: "modeIndex" } }
        Entry { caption: "Computer: 0 easy, 1 medium, 2 hard"; Digits { objectName: "aiDifficulty" } }
        Entry { caption: "Room"; Digits { objectName: "roomId" } }
        GameButton { objectName: "buttonPlayTest"; anchors.horizontalCenter: parent.horizontalCenter; width: 440; height: 124; tone: Theme.green; text: "Play" }
    }
}
