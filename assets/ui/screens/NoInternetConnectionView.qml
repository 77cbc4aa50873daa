import QtQuick
import Tovenmark

QuestionPopup {
    id: root
    // Set when nothing else is on the screen: the ground then lies under the dimmer.
    property bool grounded: false
    z: Layer.dialog
    data: [Backdrop { visible: root.grounded; z: -1 }]
    term: "NO CONNECTION"
    picture: "icons/wifi-off"
    question: "The server is out of reach. Check your connection and try again."

    GameButton { objectName: "buttonPlayOffline"; width: 412; height: 132; term: "Play Offline" }
    GameButton { objectName: "buttonRetry"; width: 412; height: 132; term: "Retry"; icon: "icons/replay"; tone: Theme.green }
}
