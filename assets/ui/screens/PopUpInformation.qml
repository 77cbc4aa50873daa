import QtQuick
import Tovenmark

Popup {
    component Rules: Label {
        x: 60; y: 110; width: 810; height: 270
        wrap: true; color: Theme.ink; drop: 0
    }

    // Above the friend's room picker, whose cards open it too.
    z: Layer.popup + 1
    term: "ROOM INFO"
    sheetHeight: rules.visibleChildren.length > 0 ? 740 : 450

    Item {
        id: rules

        Rules {
            objectName: "textGameModeInformation"
            term: "Pocket all the pucks of your colour. Before the last one, pocket the red queen and cover it with one of yours."
        }
        Rules {
            objectName: "textGameModeInformation"
            term: "There is no queen here. Pocket all the pucks of your colour before your opponent does."
        }
    }
    Slab {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 44 }
        width: 850; height: 250; radius: Theme.radiusCard

        Label { x: 425 - width / 2; y: 56 - height / 2; term: "Every win brings a key"; maxWidth: 780; color: Theme.gold }
        KeyChances { anchors.horizontalCenter: parent.horizontalCenter; y: 112; spacing: 36 }
    }
}
