import QtQuick
import Tovenmark

View {
    id: root
    // Under the sign-in sheet the bar waits unseen, since the player, not the game, is the one to act.
    property bool isCovered: false
    visible: false
    z: Layer.loading

    Item {
        anchors.fill: parent
        visible: !root.isCovered

        Touchable { anchors.fill: parent }
        Backdrop {}
        TitleArt {}
        Bar {
            id: bar
            objectName: "imageProgressFill"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 300 }
            width: 760; height: 56; tone: Theme.saffron; fullTone: Theme.saffron

            Art {
                x: bar.fill * (bar.width - 56) - 14; y: -15; width: 84; height: 84
                sprite: "pieces/queen"; rotation: bar.fill * 720
            }
            Label { anchors.horizontalCenter: parent.horizontalCenter; y: 88; maxWidth: 700; term: "Loading..."; color: Theme.mist }
        }
    }
}
