import QtQuick
import Tovenmark

EquipmentCard {
    id: root

    face { windowHeight: face.locked ? 216 : 360; pictureSize: face.locked ? 176 : 240 }

    Slab {
        visible: !root.face.locked && !root.showcase && root.badge !== 1
        x: 16; y: 488; width: 288; height: 96; radius: 22; lip: 8; tone: Theme.green; gloss: true

        Label { anchors.centerIn: parent; anchors.verticalCenterOffset: -4; term: "USE"; maxWidth: 240; size: 38; edge: Theme.green[3]; outline: 3 }
    }
    Art { visible: root.badge === 1; x: 124; y: 492; width: 72; height: 72; sprite: "icons/check" }
}
