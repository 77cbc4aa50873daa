import QtQuick
import Tovenmark

Popup {
    term: "Quick Chat"; sheetHeight: 960

    Grid { objectName: "rows"; anchors.horizontalCenter: parent.horizontalCenter; y: 116; columns: 2; spacing: 22 }
}
