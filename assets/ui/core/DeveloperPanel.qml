import QtQuick
import Tovenmark

View {
    // Below the busy overlay, which covers it while it saves.
    z: Layer.notice

    component Figure: Item {
        property alias caption: captionLabel.term
        property alias name: value.objectName
        width: 880; height: 50

        Label { id: captionLabel; color: Theme.mist }
        Label { id: value; anchors.right: parent.right; text: "-" }
    }
    component Entry: Item {
        property alias caption: captionLabel.term
        property alias name: field.objectName
        width: 880; height: 104

        Label { id: captionLabel; anchors.verticalCenter: field.verticalCenter; color: Theme.mist }
        TextField { id: field; anchors.right: parent.right; width: 280; maxLength: 6 }
    }

    GameButton {
        objectName: "buttonDeveloper"
        x: -24; y: 420; width: 84; height: 96; iconSize: 40; icon: "icons/wrench"; tone: Theme.slate
    }
    View {
        objectName: "developerSheet"
        visible: false

        Dimmer {}
        Slab {
            anchors.centerIn: parent
            width: 980; height: 1640; radius: Theme.radiusPopup

            Label { x: 50; y: 40; term: "Rank and statistics"; size: Theme.title; color: Theme.gold }
            GameButton { objectName: "buttonCloseDeveloper"; x: 840; y: 30; icon: "icons/close"; tone: Theme.ruby }
            Column {
                objectName: "rankFigures"
                x: 50; y: 170

                Figure { caption: "Player"; name: "textPlayerName" }
                Figure { caption: "Games"; name: "textTotalNumberOfGames" }
                Figure { caption: "Win percentage"; name: "textGameWinPercentage" }
                Figure { caption: "Games per day"; name: "textGamesPerDay" }
                Figure { caption: "Games in five days"; name: "textTotalNumberOfGamesPlayedIn5Days" }
                Figure { caption: "Recent activity factor"; name: "textFactorForLast5DaysGame" }
                Figure { caption: "Experience factor"; name: "textNumberOfGamesPlayedFactor" }
                Figure { caption: "Rank before the bonus"; name: "textNewAlgoRank" }
                Figure { caption: "Rank"; name: "textfinalRank" }
                Figure { caption: "Matchmaking window"; name: "textOffset" }
            }
            Row {
                objectName: "rankRow"
                visible: false
                x: 50; y: 116; spacing: Theme.gap

                Label { objectName: "textPlayerName" }
                Label { objectName: "textPlayerRank" }
            }
            Column {
                objectName: "statistics"
                x: 50; y: 690

                Entry { caption: "Games"; name: "inputTotalGames" }
                Entry { caption: "Games in five days"; name: "inputTotalGamesForLastFiveDays" }
                Entry { caption: "Wins"; name: "inputTotalWin" }
                Entry { caption: "Active days"; name: "inputTotalActiveDays" }
                Entry { caption: "Wins of the last ten"; name: "inputTotalLastTenGamesWin" }
                GameButton { objectName: "buttonSaveStatistics"; width: 880; term: "Save"; tone: Theme.green }
            }
            Row {
                x: 50; y: 1340; spacing: Theme.gap

                GameButton { objectName: "buttonMaxOut"; width: 428; term: "Max out items"; size: Theme.body }
                GameButton { objectName: "buttonExport"; width: 428; term: "Export configuration"; size: Theme.body }
            }
            Row {
                objectName: "testAds"
                x: 50; y: 1480; spacing: Theme.gap

                GameButton { objectName: "buttonTestInterstitial"; width: 277; term: "Interstitial"; size: Theme.body }
                GameButton { objectName: "buttonTestVideo"; width: 277; term: "Video"; size: Theme.body }
                GameButton { objectName: "buttonTestWin"; width: 277; term: "After a win"; size: Theme.body }
            }
        }
    }
}
