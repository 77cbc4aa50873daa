import QtQuick
import Tovenmark

Popup {
    component KeyRow: Row {
        property alias key: button.icon
        spacing: Theme.gap

        TextField { objectName: "inputRoom"; width: 480; placeholder: "Room"; maxLength: 3 }
        GameButton { id: button; objectName: "buttonAddKey"; width: 320; text: "+1" }
    }

    term: "Keys"; sheetHeight: 860; z: Layer.debug

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 120; spacing: Theme.gap

        KeyRow { key: "keys/bronze" }
        KeyRow { key: "keys/silver" }
        KeyRow { key: "keys/gold" }
        KeyRow { key: "keys/epic" }
        GameButton { objectName: "buttonResetInventory"; width: 824; tone: Theme.ruby; term: "Reset the inventory" }
    }
}
