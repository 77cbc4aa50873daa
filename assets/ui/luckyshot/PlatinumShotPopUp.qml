import QtQuick
import Tovenmark

// Three paid shots on offer, or those that are left.
Popup {
    id: root
    term: "PLATINUM SHOTS"
    sheetWidth: 900; sheetHeight: 900

    Art { id: burst; x: 110; y: 34; width: 650; height: 320; sprite: "effects/rays"; opacity: 0.35 }
    Art { id: pack; x: 310; y: 60; width: 250; height: 230; sprite: "shop/platinum-shots" }
    Label {
        objectName: "popUpDescription"
        // A second line grows upward, clear of the prizes.
        anchors { left: parent.left; right: parent.right; bottom: slot.top; leftMargin: 50; rightMargin: 50; bottomMargin: 12 }
        term: "Three shots at the rings, and each ring pays once"; wrap: true; size: Theme.body; color: Theme.ink; drop: 0
    }
    Item { id: slot; objectName: "rewardSlot"; x: 0; y: 420; width: parent.width; height: 200 }
    GameButton {
        objectName: "button"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 52 }
        width: 460; height: 132; tone: Theme.green

        Row {
            anchors.centerIn: parent
            Label { objectName: "buttonName"; size: Theme.button; edge: Theme.green[3]; outline: 3; maxWidth: 240 }
            Label { objectName: "buttonAmount"; size: Theme.button; color: Theme.gold; edge: Theme.green[3]; outline: 3; maxWidth: 200 }
        }
    }

    Clip {
        name: "Platinum Shot Popup In Animation"
        ParallelAnimation {
            NumberAnimation { target: pack; property: "scale"; from: 0.2; to: 1; duration: 480; easing.type: Easing.OutBack }
            NumberAnimation { target: burst; property: "rotation"; from: -40; to: 0; duration: 700; easing.type: Easing.OutCubic }
            NumberAnimation { target: burst; property: "opacity"; from: 0.9; to: 0.35; duration: 700 }
        }
    }
}
