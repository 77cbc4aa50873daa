import QtQuick
import Tovenmark

View {
    id: root
    visible: false
    z: Layer.loading

    Touchable { anchors.fill: parent }
    Backdrop {}
    Item {
        y: Math.round(root.height * 0.42); x: root.width / 2

        Art { anchors.centerIn: parent; width: 1000; height: 1000; sprite: "decor/mandala"; opacity: 0.1 }
        Art { anchors.centerIn: parent; width: 1000; height: 1000; sprite: "effects/glow-cool"; opacity: 0.8 }
        Art { x: -width / 2; y: -130; width: 860; sprite: "modes/carrom" }
        Wordmark { x: -width / 2; y: -380; size: 132; maxWidth: 920 }
        Art { x: -52; y: -500; width: 104; height: 104; sprite: "pieces/striker-0" }
        Art { x: -330; y: -466; width: 250; height: 38; sprite: "decor/flourish" }
        Art { x: 80; y: -466; width: 250; height: 38; sprite: "decor/flourish"; mirror: true }
    }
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
