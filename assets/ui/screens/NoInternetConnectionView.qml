import QtQuick
import Tovenmark

QuestionPopup {
    z: Layer.dialog
    term: "NO CONNECTION"
    picture: "icons/wifi-off"
    question: "The server is out of reach. Check your connection and try again."

    GameButton { objectName: "buttonPlayOffline"; width: 412; height: 132; term: "Play Offline" }
    GameButton { objectName: "buttonRetry"; width: 412; height: 132; term: "Retry"; icon: "icons/replay"; tone: Theme.green }
}
