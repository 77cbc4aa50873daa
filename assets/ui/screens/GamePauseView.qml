import QtQuick
import Tovenmark

Popup {
    term: "Pause"; sheetWidth: 820; sheetHeight: 690

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 130; spacing: 32

        GameButton { objectName: "buttonResume"; width: 620; height: 150; tone: Theme.green; term: "Resume"; size: Theme.title }
        GameButton { objectName: "buttonOptions"; width: 620; height: 124; icon: "icons/settings"; term: "Options" }
        GameButton { objectName: "buttonLeave"; width: 620; height: 124; tone: Theme.ruby; icon: "icons/exit"; term: "Leave" }
    }
}
