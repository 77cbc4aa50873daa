import QtQuick
import Tovenmark

Popup {
    term: "Options"; sheetHeight: rows.height + 200

    Column {
        id: rows
        x: 36; y: 120; width: parent.width - 72; spacing: 18

        OptionRow { icon: "icons/sound-on"; term: "Sound"; Switch { objectName: "toggleSound"; anchors.centerIn: parent } }
        OptionRow { icon: "icons/mute-chat"; term: "Ignore chat messages"; Switch { objectName: "toggleChat"; anchors.centerIn: parent } }
        OptionRow { icon: "icons/tap"; term: "Tap to place striker"; Switch { objectName: "toggleStriker"; anchors.centerIn: parent } }
        Row {
            objectName: "developerButtons"; visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            GameButton { objectName: "buttonWin"; width: 280; height: 96; tone: Theme.slate; text: "Win" }
            GameButton { objectName: "buttonLose"; width: 280; height: 96; tone: Theme.slate; text: "Lose" }
        }
    }
}
