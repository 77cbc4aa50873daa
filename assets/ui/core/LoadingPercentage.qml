import QtQuick
import Tovenmark

View {
    visible: false
    z: Layer.loading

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
