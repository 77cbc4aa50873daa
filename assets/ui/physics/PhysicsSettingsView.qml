import QtQuick
import Tovenmark

// For developers only, so nothing here is translated.
Popup {
    component PageButton: GameButton {
        property bool isCurrent: false
        width: 268; height: 96; size: Theme.body; tone: isCurrent ? Theme.saffron : Theme.slate
    }

    title: "Physics"
    sheetHeight: 1400

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 96; spacing: 18
        PageButton { objectName: "buttonStrikerPage"; text: "Striker" }
        PageButton { objectName: "buttonCoinPage"; text: "Coins" }
        PageButton { objectName: "buttonEnergyPage"; text: "Energy" }
    }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 226; width: 840
        Column { objectName: "settingPage" }
        Column { objectName: "settingPage" }
        Column { objectName: "settingPage" }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        spacing: Theme.gap
        GameButton { objectName: "buttonPreviousPage"; width: 200; size: Theme.body; text: "Back" }
        GameButton { objectName: "buttonResetDefault"; width: 392; tone: Theme.ruby; text: "Reset" }
        GameButton { objectName: "buttonNextPage"; width: 200; size: Theme.body; text: "Next" }
    }
}
