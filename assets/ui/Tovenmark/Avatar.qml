import QtQuick
import Tovenmark

// A portrait in a brass ring, with a level badge unless the level is 0.
Item {
    id: root
    property alias sprite: portrait.sprite
    property alias color: portrait.color
    property int level: 0
    width: 168; height: width

    Pane { anchors.fill: parent; radius: width / 2; color: Theme.night; borderColor: Theme.brass; borderWidth: 3 }
    Art { id: portrait; anchors.centerIn: parent; width: Math.round(root.width * 0.88); height: width; sprite: "avatars/default" }
    Art {
        visible: root.level > 0
        sprite: "icons/level"; x: root.width - 46; y: root.height - 60; width: 68; height: 68
        Label { anchors.centerIn: parent; text: root.level; size: 26; drop: 0 }
    }
}
