import QtQuick
import Tovenmark

// A band across the board, edged in brass. Children are stacked in its middle.
Item {
    id: root
    property var tone: Theme.teal
    default property alias content: lines.data
    anchors { centerIn: parent; verticalCenterOffset: 68 }
    width: 1320; height: lines.height + 72

    Rectangle { anchors { fill: parent; topMargin: -8; bottomMargin: -22 } color: "#40000000" }
    Rectangle { anchors { fill: parent; margins: -6 } color: Theme.brass }
    Plate { anchors.fill: parent; radius: 0; from: root.tone[2]; to: root.tone[3] }
    Art { anchors.centerIn: parent; sprite: "effects/soft"; width: 1000; height: 200; color: root.tone[1]; opacity: 0.7 }
    Art { x: 140; anchors.verticalCenter: parent.verticalCenter; sprite: "decor/flourish"; width: 120; height: 18 }
    Art { x: 1060; anchors.verticalCenter: parent.verticalCenter; sprite: "decor/flourish"; width: 120; height: 18; mirror: true }
    Column { id: lines; anchors.centerIn: parent; width: 780; spacing: 4 }
}
