import QtQuick
import Tovenmark

// A player's picture in a brass rim, with the level badge of online matches. Children lie under the picture.
Item {
    id: root
    property real pictureShare: 0.78
    property color rim: Theme.brass
    property real rimWidth: 3
    property real badgeSize: 68
    property point badgeCentre: Qt.point(width / 2, height - 8)
    default property alias content: disc.data
    width: 176; height: width

    Pane {
        id: disc
        anchors.fill: parent
        radius: width / 2; color: Theme.night
        borderColor: root.rim; borderWidth: root.rimWidth
    }
    Art {
        objectName: "imageProfilePic"
        anchors.centerIn: parent
        sprite: "avatars/default"; width: 2 * Math.round(root.width * root.pictureShare / 2); height: width
    }
    Art {
        objectName: "goXp"; visible: false
        x: root.badgeCentre.x - width / 2; y: root.badgeCentre.y - height / 2
        sprite: "icons/level"; width: root.badgeSize; height: width
        Label { objectName: "textXpLevel"; anchors.centerIn: parent; size: Math.round(root.badgeSize * 0.38); drop: 0 }
    }
}
