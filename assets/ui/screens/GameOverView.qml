import QtQuick
import Tovenmark

View {
    z: Layer.panel; visible: false

    Backdrop { objectName: "imageBackground"; anchors.fill: parent }
    Touchable { anchors.fill: parent }

    ResultPanel {
        id: single
        objectName: "gameOver1V1"

        ResultTeam { objectName: "teamBlock"; entrance: single.entrance; verdict: single.verdict; ResultSeat {} }
        ResultTeam { objectName: "teamBlock"; entrance: single.entrance; verdict: single.verdict; isRight: true; ResultSeat { opensLeft: true } }
    }
    ResultPanel {
        id: pairs
        objectName: "gameOver2V2"

        ResultTeam {
            objectName: "teamBlock"; entrance: pairs.entrance; verdict: pairs.verdict
            ResultSeat { portraitSize: 184 }
            ResultSeat { portraitSize: 184; bubbleBelow: true; opensLeft: true }
        }
        ResultTeam {
            objectName: "teamBlock"; entrance: pairs.entrance; verdict: pairs.verdict; isRight: true
            ResultSeat { portraitSize: 184 }
            ResultSeat { portraitSize: 184; bubbleBelow: true; opensLeft: true }
        }
    }
}
