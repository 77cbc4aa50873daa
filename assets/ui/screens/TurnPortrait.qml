import QtQuick
import Tovenmark

// A portrait inside its turn ring, whose track turns ruby through the last quarter of the turn.
SeatPortrait {
    id: root
    property bool isOnTurn
    objectName: "profile"

    Pane {
        anchors { fill: parent; margins: 3 }
        visible: root.isOnTurn && ring.fill > 0 && ring.fill <= 0.25
        radius: width / 2; color: Theme.ruby[2]
    }
    Ring {
        id: ring
        objectName: "imageTimerFill"
        anchors { fill: parent; margins: 5 }
        thickness: Math.round(root.width / 16); fill: 0
    }
    Touchable { objectName: "buttonProfile"; anchors.fill: parent }
}
