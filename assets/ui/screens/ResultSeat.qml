import QtQuick
import Tovenmark

// One player on a result card.
Item {
    id: root
    property real portraitSize: 280
    property bool opensLeft
    property bool bubbleBelow: true
    objectName: "seat"
    width: portraitSize + 24; height: portraitSize + 100

    Item {
        objectName: "profileGlow"; visible: false
        anchors.centerIn: portrait
        Art { anchors.centerIn: parent; sprite: "effects/glow"; width: root.portraitSize * 1.6; height: width }
    }
    SeatPortrait {
        id: portrait
        x: 12; width: root.portraitSize; pictureShare: 0.88; rimWidth: 6; rim: Theme.gold
        badgeSize: Math.round(width * 0.2 + 32); badgeCentre: Qt.point(width * 0.86, width * 0.86)
    }
    Label {
        objectName: "textPlayerName"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.portraitSize + 52 - height / 2
        size: root.portraitSize > 200 ? 52 : Theme.body; edge: "#3A1E10"; outline: 3; maxWidth: root.portraitSize > 200 ? 380 : root.width - 24
        leastScale: 0.75
    }
    SpriteLayer { objectName: "winParticles"; visible: false; anchors.centerIn: portrait; width: 1600; height: 2000 }
    SpriteLayer { objectName: "coinParticles"; visible: false; anchors.centerIn: portrait; width: 1400; height: 1600 }
    SpeechBubble {
        objectName: "messageView"
        x: root.width / 2; y: root.bubbleBelow ? root.height - 24 : 40
        hangsBelow: root.bubbleBelow; opensLeft: root.opensLeft; reach: root.portraitSize > 200 ? 190 : 100
    }
}
