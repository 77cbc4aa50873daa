import QtQuick
import Tovenmark

// What the team panels of both layouts share. Children sit on the panel's face.
Item {
    id: root
    property bool mirrored
    property bool isOnTurn
    property color tint: "#14808A"
    // Stays bright while the panel is dimmed.
    property alias overlay: above.data
    default property alias content: body.data

    Item {
        objectName: "glowImage"
        anchors.fill: parent
        Highlight { radius: Theme.radiusCard; visible: root.isOnTurn }
    }
    TierSlab { anchors.fill: parent; tint: root.tint; shadow: !root.isOnTurn }
    Touchable { objectName: "buttonTeam"; anchors.fill: parent }
    Item { id: body; objectName: "body"; anchors.fill: parent }
    Item {
        objectName: "goalMessage"; visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height + 27
        Label { objectName: "messageToSet"; anchors.centerIn: parent; size: Theme.caption; color: Theme.gold; maxWidth: root.width }
    }
    Item { id: above; anchors.fill: parent }
}
