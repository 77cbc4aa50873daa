import QtQuick
import Tovenmark

Popup {
    term: "Play Offline"; sheetHeight: 1230

    component Heading: Label { anchors.horizontalCenter: parent.horizontalCenter; size: 38; color: Theme.ink; drop: 0; maxWidth: 820 }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 860

        OfflineModeCard { objectName: "buttonLocalMode"; y: 112; width: 860; height: 360; tone: Theme.green; picture: "modes/local"; term: "Two players, one device" }

        Heading { y: 540 - height / 2; term: "Against the computer" }
        Row {
            y: 590; spacing: 22
            OfflineModeCard { objectName: "buttonPlayBlackAndWhite"; tone: Theme.ruby; picture: "modes/carrom"; term: "CARROM" }
            OfflineModeCard { objectName: "buttonPlayPoolDisk"; tone: Theme.blue; picture: "modes/pool"; term: "POOL DISK" }
            OfflineModeCard { objectName: "buttonPlayFreeStyle"; tone: Theme.violet; picture: "modes/free"; term: "FREE STYLE" }
        }

        Heading { y: 926 - height / 2; term: "Or pick your level of carrom" }
        Row {
            y: 976; spacing: 22
            Repeater {
                model: ["Easy", "Medium", "Hard"]
                GameButton {
                    id: level
                    readonly property int stars: index + 1
                    objectName: "button" + modelData; width: 272; height: 164

                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 18
                        Repeater { model: level.stars; Art { sprite: "icons/star"; width: 60; height: 60 } }
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 112 - height / 2; term: modelData; size: 38; edge: Theme.teal[3]; outline: 3; maxWidth: 240
                    }
                }
            }
        }
        GameButton { objectName: "buttonTestPanel"; visible: false; x: 16; y: 128; width: 96; height: 96; tone: Theme.slate; icon: "icons/wrench" }
    }
}
