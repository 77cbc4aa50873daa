import QtQuick
import Tovenmark

// A currency's amount. The figure is the item named `amountName`.
Well {
    property alias icon: art.sprite
    property alias amountName: label.objectName
    // Room kept free on the right, for a button.
    property real inset: 66

    height: 72

    Art { id: art; x: -24; y: -8; width: 86; height: 86 }
    Label {
        id: label
        anchors { centerIn: parent; horizontalCenterOffset: (60 - parent.inset) / 2 }
        maxWidth: parent.width - parent.inset - 76; size: 38
    }
}
