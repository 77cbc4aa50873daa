import QtQuick
import Tovenmark

Popup {
    z: Layer.message
    closable: false
    capitalTitle: false
    sheetWidth: 900; sheetHeight: Math.max(200, message.height) + 380

    Label {
        id: message
        objectName: "textMessage"
        x: 56; y: 120 + Math.max(0, 200 - height) / 2; width: parent.width - 112
        wrap: true; markup: true; size: Theme.button; color: Theme.ink; drop: 0
    }
    GameButton {
        objectName: "buttonOK"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 52 }
        width: 420; height: 132; term: "OK"; tone: Theme.green
    }
}
