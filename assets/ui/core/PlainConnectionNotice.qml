import QtQuick
import Tovenmark

// That others on the network could read what the game and its server send. It stands above the busy screens, since
// the game opens under them. It lies just below the menu's top bar, between the home screen's Lucky Shot and its free
// reward, over nothing but ornament there and clear of the login's way out; a long text shrinks to keep it so.
View {
    z: Layer.toast

    Slab {
        objectName: "goPanelPlainConnection"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: 172; width: notice.width + 130; height: 88; radius: 42; lip: 8; tone: Theme.ruby

        Art { x: 24; y: 12; width: 56; height: 56; sprite: "icons/unlock" }
        Label {
            id: notice
            objectName: "textPlainConnection"
            x: 94; y: (parent.height - 8 - height) / 2; maxWidth: 490
            term: "This connection is not encrypted"; edge: Theme.ruby[3]; outline: 3
        }
    }
}
