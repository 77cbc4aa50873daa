import QtQuick
import Tovenmark

// What the equipment tab's two kinds of card share. Children go on the face.
Item {
    id: root
    // 1 for the equipped item, 2 for a new one.
    property int badge: 0
    property bool showcase: false
    readonly property alias face: face
    default property alias content: face.data
    width: 320; height: showcase ? 500 : 600

    Pressable {
        objectName: "buttonSelect"
        anchors.fill: parent

        ItemFace {
            id: face
            height: root.height

            CardProgress {}
            Label {
                objectName: "availibityText"
                anchors.centerIn: parent; anchors.verticalCenterOffset: face.footY + 98 - face.height / 2
                // Two lines at full size; a longer translation sets smaller rather than crowd the button.
                height: 72; maxWidth: 284; wrap: true; size: 24; edge: face.tone[3]; outline: 2
            }
        }
        Highlight { visible: root.badge === 1; radius: Theme.radiusControl }
        Badge {
            visible: root.badge !== 0
            anchors.horizontalCenter: parent.horizontalCenter; y: face.footY - 104
            term: root.badge === 1 ? "USING" : root.badge === 2 ? "NEW" : ""; tone: root.badge === 1 ? Theme.green : Theme.ruby
        }
    }
    GameButton {
        objectName: "buttonBuy"
        x: 16; y: root.height - 112; width: 288; height: 96; radius: 22; lip: 8; size: 38
        tone: face.locked ? Theme.teal : Theme.saffron

        Art { x: 14; y: 22; width: 44; height: 44; sprite: face.locked ? "" : "icons/arrow-up" }
    }
}
