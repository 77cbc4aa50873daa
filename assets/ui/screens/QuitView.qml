import QtQuick
import Tovenmark

QuestionPopup {
    id: root
    property bool leavesMatch: false
    // Above the pause popup, which opens it.
    z: Layer.popup + 1
    term: leavesMatch ? "LEAVE THE MATCH?" : "LEAVING ALREADY?"
    picture: "modes/carrom"
    question: leavesMatch ? "If you leave now, you give up this match." : "The board is all set up. How about just one more match?"

    GameButton {
        objectName: "buttonQuit"
        width: 412; height: 132; term: root.leavesMatch ? "Give Up" : "Quit Game"; tone: Theme.ruby
    }
    GameButton { objectName: "buttonStay"; width: 412; height: 132; term: "Keep Playing"; tone: Theme.green }
}
