import QtQuick
import Tovenmark

View {
    z: Layer.panel; visible: false

    Backdrop { id: backdrop; objectName: "imageBackground" }
    Touchable { anchors.fill: parent }

    ResultPanel {
        id: single
        objectName: "gameOver1V1"; tint: backdrop.color

        ResultTeam { objectName: "teamBlock"; panel: single; ResultSeat {} }
        ResultTeam { objectName: "teamBlock"; panel: single; isRight: true; ResultSeat { opensLeft: true } }
    }
    ResultPanel {
        id: pairs
        objectName: "gameOver2V2"; tint: backdrop.color

        ResultTeam {
            objectName: "teamBlock"; panel: pairs
            ResultSeat { portraitSize: 184; bubbleBelow: false }
            ResultSeat { portraitSize: 184; opensLeft: true }
        }
        ResultTeam {
            objectName: "teamBlock"; panel: pairs; isRight: true
            ResultSeat { portraitSize: 184; bubbleBelow: false }
            ResultSeat { portraitSize: 184; opensLeft: true }
        }
    }
}
