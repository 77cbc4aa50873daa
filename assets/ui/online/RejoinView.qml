import QtQuick
import Tovenmark
import "../screens"

QuestionPopup {
    term: "Unfinished Match"
    picture: "modes/carrom"
    question: "Your match is still going on. Do you want to return to it?"

    GameButton { objectName: "buttonGiveUp"; width: 412; height: 132; term: "Give Up"; tone: Theme.ruby }
    GameButton { objectName: "buttonRejoin"; width: 412; height: 132; term: "Rejoin"; tone: Theme.green }
}
