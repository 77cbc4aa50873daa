import QtQuick
import Tovenmark

View {
    id: root
    property bool showsStrikers: true

    component Tab: GameButton {
        property bool isOn
        y: 28; width: 432; height: 112; iconSize: 68; tone: isOn ? Theme.saffron : Theme.panel
    }
    component Cards: Grid { x: Theme.margin; y: 24; columns: 3; spacing: Theme.gap }
    component Panel: Scroller { y: 156; width: 1080; height: root.height - y; endPadding: 56 }

    z: 0

    Tab { objectName: "toggleStrikers"; x: Theme.margin; isOn: root.showsStrikers; term: "Strikers"; icon: "pieces/striker-0" }
    Tab { objectName: "togglePucks"; x: 486; isOn: !root.showsStrikers; term: "Pucks"; icon: "pieces/puck-1" }
    GameButton { objectName: "buttonStrikerInfo"; x: 936; y: 28; width: 108; height: 112; icon: "icons/info" }
    Panel { objectName: "strikerPanel"; Cards { objectName: "strikerItems" } }
    Panel { objectName: "pucksPanel"; visible: false; Cards { objectName: "puckItems" } }
}
