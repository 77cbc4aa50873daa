import QtQuick
import Tovenmark

// The face of a card: an item's picture and name on the colour of its rarity. Children go on top.
Slab {
    id: root
    property int rarity: 0
    property bool locked: false
    property alias heading: heading.term
    property alias sprite: picture.sprite
    property real windowHeight: 216
    property real pictureSize: 176
    // Where the room under the name begins.
    readonly property real footY: 58 + windowHeight + 58
    objectName: "cardFace"
    width: 320; height: 500; radius: Theme.radiusControl
    tone: [Theme.slate, Theme.blue, Theme.violet][rarity] || Theme.slate

    Label {
        id: heading
        anchors.centerIn: parent; anchors.verticalCenterOffset: 31 - root.height / 2
        term: ["STANDARD", "RARE", "EPIC"][root.rarity] || "STANDARD"
        maxWidth: 280; size: Theme.caption; edge: root.tone[3]; outline: 2.5
    }
    Plate {
        x: 12; y: 58; width: 296; height: root.windowHeight; radius: 18; from: root.tone[3]; to: Qt.darker(from, 1.2)

        Art { anchors.fill: parent; sprite: "effects/rays"; opacity: root.locked ? 0.25 : 0.8 }
        Art {
            id: picture
            objectName: "itemImage"
            anchors.centerIn: parent; width: root.pictureSize; height: width; fit: true
            color: root.locked ? "#D0D6DC" : "white"
        }
        Art { x: 6; y: 8; width: 60; height: 60; sprite: root.locked ? "icons/lock" : "" }
    }
    Label {
        objectName: "itemName"
        anchors.centerIn: parent; anchors.verticalCenterOffset: root.footY - 30 - root.height / 2
        maxWidth: 292; edge: root.tone[3]; outline: 2.5
    }
}
