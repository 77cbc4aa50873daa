import QtQuick
import Tovenmark

QuestionPopup {
    closable: true
    term: "RATE US"
    picture: "icons/star"
    question: "How do you like Tovenmark so far?"

    GameButton { objectName: "buttonNotGood"; width: 412; height: 132; term: "Not Good"; icon: "icons/mail" }
    GameButton { objectName: "buttonAwesome"; width: 412; height: 132; term: "Awesome!"; icon: "icons/star"; tone: Theme.green }
}
