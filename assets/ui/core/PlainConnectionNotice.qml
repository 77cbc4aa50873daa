import QtQuick
import Tovenmark

// That others on the network could read what the game and its server send. It stands above the busy screens, since
// the game opens under them, and clear of the buttons in the corners.
View {
    z: Layer.toast

    Slab {
        objectName: "goPanelPlainConnection"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: 48; width: notice.width + 130; height: 88; radius: 42; lip: 8; tone: Theme.ruby

        Art { x: 24; y: 12; width: 56; height: 56; sprite: "icons/unlock" }
        Label { id: notice; x: 94; y: 18; maxWidth: 640; term: "This connection is not encrypted"; edge: Theme.ruby[3]; outline: 3 }
    }
}
