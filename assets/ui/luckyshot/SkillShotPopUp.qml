import QtQuick
import Tovenmark

// The free shot on offer, or its result card.
Popup {
    id: root
    term: "LUCKY SHOT"
    sheetWidth: 900; sheetHeight: 900

    Art { x: 110; y: 70; width: 650; height: 300; sprite: "effects/rays"; opacity: 0.35 }
    Art { x: 320; y: 96; width: 230; height: 230; sprite: "icons/lucky" }
    Label {
        // A second line grows upward, clear of the prizes.
        anchors { left: parent.left; right: parent.right; bottom: slot.top; leftMargin: 50; rightMargin: 50; bottomMargin: 12 }
        term: "Rest the queen in a ring to win its prize"; wrap: true; size: Theme.body; color: Theme.ink; drop: 0
    }
    Item { id: slot; objectName: "rewardSlot"; x: 0; y: 420; width: parent.width; height: 200 }
    GameButton {
        objectName: "button"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 52 }
        width: 460; height: 132; tone: Theme.green

        Label { objectName: "buttonName"; anchors.centerIn: parent; size: Theme.button; edge: Theme.green[3]; outline: 3; maxWidth: 420 }
    }

    Clip {
        name: "Skillshot Popup Out Animation"
        ParallelAnimation {
            NumberAnimation { target: root; property: "opacity"; to: 0; duration: 260 }
            NumberAnimation { target: root; property: "scale"; to: 0.9; duration: 260; easing.type: Easing.InCubic }
        }
        ClipEvent { name: "HideWithoutAnim" }
        PropertyAction { target: root; property: "opacity"; value: 1 }
        PropertyAction { target: root; property: "scale"; value: 1 }
    }
}
