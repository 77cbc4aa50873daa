import QtQuick
import Tovenmark

// Placed by the tip of its tail. The body grows away from the nearer edge of the screen.
Item {
    id: root
    property bool opensLeft
    property bool hangsBelow: true
    property real reach: 70
    visible: false; opacity: 0; z: 10

    Item {
        scale: 0.8 + 0.2 * root.opacity

        Rectangle {
            x: -width / 2; y: root.hangsBelow ? 6 : -38
            width: 32; height: 32; rotation: 45; antialiasing: true
            color: Theme.ivory; border { color: Theme.ink; width: 3 }
        }
        Pane {
            x: root.opensLeft ? root.reach - width : -root.reach
            y: root.hangsBelow ? 18 : -18 - height
            width: Math.max(2 * root.reach, message.width + 56); height: 80; radius: 30
            color: Theme.ivory; borderColor: Theme.ink; borderWidth: 3
            Label { id: message; objectName: "messageText"; anchors.centerIn: parent; size: Theme.body; color: Theme.ink; drop: 0; maxWidth: 360 }
        }
        Rectangle { x: -11; y: root.hangsBelow ? 11 : -33; width: 22; height: 22; rotation: 45; color: Theme.ivory }
    }
}
