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
            width: 980; height: 1780; radius: Theme.radiusPopup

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
            Grid {
                objectName: "testAds"
                x: 50; y: 1480; columns: 3; spacing: Theme.gap; rowSpacing: 32

                GameButton { objectName: "buttonTestInterstitial"; width: 277; term: "Interstitial"; size: Theme.body }
                GameButton { objectName: "buttonTestVideo"; width: 277; term: "Video"; size: Theme.body }
                GameButton { objectName: "buttonTestWin"; width: 277; term: "After a win"; size: Theme.body }
                GameButton { objectName: "buttonTestNextScene"; width: 277; term: "Next scene"; size: Theme.body }
            }
            GameButton {
                objectName: "buttonUpgradePrice"
                x: 351; y: 1620; width: 579
                icon: "icons/gem"; iconSize: 52; term: "Upgrade price"; size: Theme.body; tone: Theme.violet
            }
        }

        View {
            objectName: "upgradePriceSheet"
            visible: false

            Dimmer {}
            Slab {
                anchors.centerIn: parent
                width: 980; height: 1160; radius: Theme.radiusPopup

                Label { x: 50; y: 40; term: "Upgrade price"; size: Theme.title; color: Theme.gold }
                GameButton { objectName: "buttonCloseUpgradePrice"; x: 840; y: 30; icon: "icons/close"; tone: Theme.ruby }
                Label {
                    x: 50; y: 128; width: 880; maxWidth: 880; align: Label.Left
                    term: "The gems for the cards that a level lacks"; size: Theme.caption; color: Theme.mist
                }
                Row {
                    x: 50; y: 210; spacing: Theme.gap

                    component Rarity: GameButton {
                        property bool chosen: false
                        width: 277; size: Theme.body
                        tone: chosen ? Theme.saffron : Theme.panel
                    }
                    Rarity { objectName: "buttonRaritySTANDARD"; term: "STANDARD" }
                    Rarity { objectName: "buttonRarityRARE"; term: "RARE" }
                    Rarity { objectName: "buttonRarityEPIC"; term: "EPIC" }
                }
                Column {
                    x: 50; y: 360

                    Entry { caption: "Cards for the level"; name: "inputRequiredCardsToUpgrade" }
                    Entry { caption: "Cards held"; name: "inputCurrentNumberOfCards" }
                }
                GameButton {
                    objectName: "buttonCalculatePrice"
                    x: 50; y: 596; width: 880; term: "Calculate"; tone: Theme.green
                }
                Well {
                    x: 50; y: 744; width: 880; height: 366; radius: Theme.radiusCard

                    Column {
                        x: 36; y: 30

                        Figure { width: 808; caption: "First card"; name: "textMultiplier" }
                        Figure { width: 808; caption: "Missing cards"; name: "textNumberOfCards" }
                        Figure { width: 808; caption: "Rises in cost"; name: "textMaxIncrease" }
                        Figure { width: 808; caption: "Sum of the rises"; name: "textSumIncrease" }
                    }
                    Rectangle { x: 36; y: 254; width: 808; height: 2; color: Theme.panel[2] }
                    Label { x: 36; y: 282; term: "Price"; size: Theme.button; color: Theme.gold }
                    Row {
                        anchors { right: parent.right; rightMargin: 36 }
                        y: 276; spacing: 12

                        Label { objectName: "textFinalPrice"; text: "-"; size: Theme.title; color: Theme.gold }
                        Art { sprite: "icons/gem"; width: 56; height: 56; fit: true; anchors.verticalCenter: parent.verticalCenter }
                    }
                }
            }
        }
    }
}
