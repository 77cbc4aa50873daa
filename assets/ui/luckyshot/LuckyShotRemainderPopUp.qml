import QtQuick
import Tovenmark

// Asks once more before the player passes up a shot.
Popup {
    id: root
    term: "LUCKY SHOT"
    closable: false
    sheetWidth: 860; sheetHeight: Math.max(180, message.height) + 380

    Label {
        id: message
        objectName: "mainTitleText"
        x: 56; y: 120 + Math.max(0, 180 - height) / 2; width: parent.width - 112
        wrap: true; size: Theme.button; color: Theme.ink; drop: 0
    }
    GameButton {
        objectName: "button"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 52 }
        width: 460; height: 132; tone: Theme.green

        Item {
            anchors.fill: parent
            Label {
                objectName: "buttonText"
                x: align === 1 ? (parent.width - width) / 2 : parent.width / 2 - width + 40
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.button; edge: Theme.green[3]; outline: 3; maxWidth: 260
            }
            Label {
                objectName: "buttonTextAmount"
                x: parent.width / 2 + 40; anchors.verticalCenter: parent.verticalCenter
                size: Theme.button; color: Theme.gold; edge: Theme.green[3]; outline: 3; maxWidth: 180
            }
        }
    }

    Clip {
        name: "Lucky Shot Reminder In Animation"
        autoPlay: false
        NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: 220 }
    }
    Clip {
        name: "Lucky Shot Reminder Out Animation"
        NumberAnimation { target: root; property: "opacity"; to: 0; duration: 220 }
        ClipEvent { name: "HideWithoutAnim" }
        PropertyAction { target: root; property: "opacity"; value: 1 }
    }
}
