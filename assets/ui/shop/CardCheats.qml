import QtQuick
import Tovenmark

Column {
    x: 240; y: 62; spacing: 4

    GameButton { objectName: "buttonAddCards"; width: 68; height: 72; icon: "icons/plus"; tone: Theme.slate }
    GameButton { objectName: "buttonEquipAnyway"; width: 68; height: 72; icon: "icons/check"; tone: Theme.slate }
}
