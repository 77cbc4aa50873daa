import QtQuick
import Tovenmark

// A parchment sheet with a ribbon and a close button over a dimmed screen. Children go on the sheet.
View {
    id: root
    property alias title: heading.text
    property alias term: heading.term
    property alias sheetWidth: frame.width
    property alias sheetHeight: frame.height
    property bool closable: true
    // Titles are set in capitals, as the look's ribbons are; a message box shows its title as it is given.
    property alias capitalTitle: heading.capitals
    default property alias content: sheet.data
    visible: false
    z: Layer.popup

    Dimmer {}
    Slab {
        id: frame
        objectName: "objectContent"
        anchors.centerIn: parent
        width: 960; height: 800; radius: Theme.radiusPopup; lip: 14; tone: Theme.saffron

        Pane {
            anchors { fill: parent; margins: 12; bottomMargin: 12 + frame.lip }
            radius: Theme.radiusPopup - 12; color: Theme.saffron[3]
        }
        Plate {
            id: sheet
            anchors { fill: parent; margins: 15; bottomMargin: 15 + frame.lip }
            radius: Theme.radiusPopup - 15; from: Theme.ivory; to: Theme.parchment
        }
        Art {
            sprite: "decor/ribbon"; x: (frame.width - width) / 2; y: -72; width: 760; height: 162
            Label {
                id: heading
                objectName: "textTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 22; maxWidth: 560; size: Theme.title; edge: Theme.ruby[3]; outline: 4; capitals: true
            }
        }
        GameButton {
            objectName: "buttonClose"
            visible: root.closable
            // On a sheet nearly as wide as the screen it steps in, so as not to run off the edge.
            x: Math.min(frame.width - 76, root.width - Theme.gap / 2 - width - frame.x); y: -36; width: 100; height: 106; radius: 50; lip: 8
            // Locked, as while a walkthrough leads through the popup, it turns slate like any button that takes no
            // press, and stays opaque: whatever the sheet's corner lies over, such as a badge, must not show through.
            tone: Theme.ruby; icon: "icons/close"
        }
    }
}
