import QtQuick
import Tovenmark

// A team's colour with its pocketed coins or, in free style, its points.
Item {
    id: root
    height: 68

    Item {
        objectName: "coinCountView"; visible: false
        anchors { fill: parent; leftMargin: 60; rightMargin: 8 }
        Label { objectName: "textPoints"; anchors.centerIn: parent; text: "0"; size: Theme.button }
    }
    Pane { x: 4; y: 4; width: 60; height: 60; radius: 30; color: Theme.mist }
    Art { objectName: "imageCoinType"; x: 6; y: 6; width: 56; height: 56; sprite: "pieces/puck-1" }
}
