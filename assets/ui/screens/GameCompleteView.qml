import QtQuick
import Tovenmark

View {
    id: root
    property bool isWin
    property real unfurl: 1
    property real lift: 1
    z: Layer.panel; visible: false

    Rectangle { anchors.fill: parent; color: "#D8020F16" }
    Touchable { anchors.fill: parent }
    Item {
        anchors { centerIn: parent; verticalCenterOffset: 90 }

        Art { x: -800; y: -1000; sprite: "effects/soft"; width: 1600; height: 1600; color: root.isWin ? "#C81E46" : "#1F5A8A" }
        Art { visible: root.isWin; x: -480; y: -720; sprite: "effects/soft"; width: 960; height: 960; color: "#FFA41F" }
        Rays { visible: root.isWin; x: -600; y: -830; width: 1200; height: 1200 }
        Art { x: -380; y: -610; sprite: "decor/mandala"; width: 760; height: 760; opacity: root.isWin ? 0.4 : 0.15; scale: 0.6 + 0.4 * root.lift }
        Art {
            x: -230; y: -490 + 160 * (1 - root.lift); width: 460; height: 460
            sprite: "icons/trophy"; grey: !root.isWin; color: root.isWin ? "white" : "#B4DCFF"
            scale: root.lift; transformOrigin: Item.Bottom
        }
        Repeater {
            model: root.isWin ? [[-400, -250, 130, -18], [270, -250, 130, 18], [-340, -440, 90, -28], [250, -440, 90, 28]] : []
            Art { x: modelData[0] * root.lift; y: modelData[1]; width: modelData[2]; height: width; rotation: modelData[3]; scale: root.lift; sprite: "icons/star" }
        }
        ResultRibbon {
            x: -520; y: -70; width: 1040; isWin: root.isWin
            transform: Scale { origin.x: 520; xScale: root.unfurl }
            Label {
                objectName: "textWinOrLosseText"; anchors.centerIn: parent
                size: Theme.hero; edge: root.isWin ? Theme.ruby[3] : Theme.night; outline: 5; maxWidth: 700
            }
        }
        Label { objectName: "textOpponentName"; x: -width / 2; y: 220 - height / 2; size: Theme.title; color: Theme.gold; maxWidth: 900; opacity: root.lift }
    }
    Item {
        objectName: "goParticles"
        anchors.fill: parent

        SpriteLayer { objectName: "confettiBurst"; anchors.fill: parent }
        SpriteLayer { objectName: "confettiRain"; x: 0; y: -parent.height - 40; width: parent.width; height: 2 * parent.height + 40 }
        SpriteLayer { objectName: "sparkles"; y: -200; width: parent.width; height: parent.height }
    }

    Clip {
        name: "in"; autoPlay: true
        PropertyAction { target: root; property: "lift"; value: 0 }
        NumberAnimation { target: root; property: "unfurl"; from: 0.2; to: 1; duration: 420; easing.type: Easing.OutBack }
        NumberAnimation { target: root; property: "lift"; from: 0; to: 1; duration: 620; easing.type: Easing.OutBack }
    }
}
