import QtQuick
import Tovenmark

// What each ring pays. On the board it sits above the board with a circle for each ring still paying; in a popup
// it ticks the rings that have paid.
Item {
    id: root
    anchors.fill: parent
    visible: false

    Item {
        id: panel
        objectName: "panel"
        property bool onBoard: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: onBoard ? 150 : 0
        width: 756; height: onBoard ? 252 : 200
        transformOrigin: Item.Top

        Slab {
            visible: panel.onBoard
            anchors.fill: parent; radius: Theme.radiusCard; lip: 10; tone: Theme.panel
        }
        Art {
            objectName: "shotTypeImage"
            visible: panel.onBoard
            x: -36; y: -36; width: 100; height: 100; fit: true
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: panel.onBoard ? 22 : 0 }
            spacing: 24
            RingCell { id: ring0; objectName: "ring0"; ringColor: "#FFC93C"; ringTerm: "Yellow ring" }
            RingCell { id: ring1; objectName: "ring1"; ringColor: "#E8474C"; ringTerm: "Red ring" }
            RingCell { id: ring2; objectName: "ring2"; ringColor: "#3B8EEA"; ringTerm: "Blue ring" }
        }
    }

    Clip {
        name: "Shot Info Panel In Animation"
        ParallelAnimation {
            NumberAnimation { target: panel; property: "scale"; from: 0.6; to: 1; duration: 300; easing.type: Easing.OutBack }
            NumberAnimation { target: panel; property: "opacity"; from: 0; to: 1; duration: 200 }
        }
    }
    Clip {
        name: "Shot Info Panel Out Animation"
        ParallelAnimation {
            NumberAnimation { target: panel; property: "scale"; to: 0.6; duration: 220; easing.type: Easing.InCubic }
            NumberAnimation { target: panel; property: "opacity"; to: 0; duration: 220 }
        }
        ClipEvent { name: "HideWithoutAnim" }
        PropertyAction { target: panel; property: "opacity"; value: 1 }
        PropertyAction { target: panel; property: "scale"; value: 1 }
    }
    Clip {
        name: "0 Circle Out Animation"
        NumberAnimation { target: ring0.circle; property: "scale"; to: 1.8; duration: 180; easing.type: Easing.OutQuad }
        NumberAnimation { target: ring0.circle; property: "scale"; to: 0; duration: 220; easing.type: Easing.InBack }
        PropertyAction { target: ring0.circle; property: "visible"; value: false }
        PropertyAction { target: ring0.circle; property: "scale"; value: 1 }
    }
    Clip {
        name: "1 Circle Out Animation"
        NumberAnimation { target: ring1.circle; property: "scale"; to: 1.8; duration: 180; easing.type: Easing.OutQuad }
        NumberAnimation { target: ring1.circle; property: "scale"; to: 0; duration: 220; easing.type: Easing.InBack }
        PropertyAction { target: ring1.circle; property: "visible"; value: false }
        PropertyAction { target: ring1.circle; property: "scale"; value: 1 }
    }
    Clip {
        name: "2 Circle Out Animation"
        NumberAnimation { target: ring2.circle; property: "scale"; to: 1.8; duration: 180; easing.type: Easing.OutQuad }
        NumberAnimation { target: ring2.circle; property: "scale"; to: 0; duration: 220; easing.type: Easing.InBack }
        PropertyAction { target: ring2.circle; property: "visible"; value: false }
        PropertyAction { target: ring2.circle; property: "scale"; value: 1 }
    }
}
