import QtQuick
import Tovenmark

View {
    id: root
    property color lineColor: "white"
    property real spread: 0
    property real leaveSeconds: 0.26
    z: Layer.panel; visible: false

    Item {
        anchors.centerIn: parent
        width: parent.width; height: lines.height + 96
        opacity: Math.min(1, root.spread)
        transform: Scale { origin.y: (lines.height + 96) / 2; yScale: root.spread }

        Rectangle { anchors.fill: parent; color: "#E6041C27" }
        Art { anchors.centerIn: parent; sprite: "effects/soft"; width: 1100; height: 260; color: root.lineColor; opacity: 0.4 }
        Rectangle { x: (root.spread - 1) * width; width: parent.width; height: 8; color: root.lineColor }
        Rectangle { x: (1 - root.spread) * width; y: parent.height - height; width: parent.width; height: 8; color: root.lineColor }
        Column {
            id: lines
            anchors.centerIn: parent
            width: parent.width

            Label { objectName: "mainText"; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.hero; edge: Theme.night; outline: 4; maxWidth: 960 }
            Row {
                objectName: "subRow"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 20

                Art { anchors.verticalCenter: parent.verticalCenter; sprite: "decor/flourish"; width: 140; height: 21 }
                Label { objectName: "subText"; size: Theme.button; maxWidth: 680 }
                Art { anchors.verticalCenter: parent.verticalCenter; sprite: "decor/flourish"; width: 140; height: 21; mirror: true }
            }
        }
    }

    Clip { name: "in"; NumberAnimation { target: root; property: "spread"; from: 0; to: 1; duration: 360; easing.type: Easing.OutBack } }
    Clip { name: "out"; NumberAnimation { target: root; property: "spread"; to: 0; duration: root.leaveSeconds * 1000; easing.type: Easing.InCubic } }
}
