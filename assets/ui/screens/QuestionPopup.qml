import QtQuick
import Tovenmark

// A picture, a question and a row of answers. Children are the answers' buttons.
Popup {
    id: root
    property alias picture: art.sprite
    property alias question: message.term
    default property alias answers: row.data
    closable: false
    sheetHeight: 880

    content: [
        Plate {
            x: 40; y: 100; width: parent.width - 80; height: 340; radius: Theme.radiusCard
            from: Theme.panel[1]; to: Theme.panel[3]

            Art { anchors.centerIn: parent; width: 320; height: 320; sprite: "decor/mandala"; opacity: 0.14 }
            Art { anchors.centerIn: parent; width: 760; height: 340; sprite: "effects/glow-cool" }
            Art { id: art; anchors.centerIn: parent; width: 420; height: 260; fit: true }
        },
        Label {
            id: message
            x: 56; y: 556 - height / 2; width: parent.width - 112
            wrap: true; size: 40; color: Theme.ink; drop: 0
        },
        Row {
            id: row
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
            spacing: Theme.gap
        }
    ]
}
