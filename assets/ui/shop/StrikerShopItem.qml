import QtQuick
import Tovenmark

EquipmentCard {
    id: root

    LevelBadge {}
    StatBars {}
    Item {
        objectName: "upgradeAnimation"

        Art { id: flash; x: -40; y: -34; width: 400; height: 400; sprite: "effects/soft"; opacity: 0 }
        Clip {
            name: "upgrade"
            ParallelAnimation {
                NumberAnimation { target: flash; property: "opacity"; from: 0; to: 1; duration: 140 }
                NumberAnimation { target: root.face; property: "scale"; from: 1; to: 1.08; duration: 140 }
            }
            ClipEvent { name: "UpgradeTrigger" }
            ParallelAnimation {
                NumberAnimation { target: flash; property: "opacity"; to: 0; duration: 500 }
                NumberAnimation { target: root.face; property: "scale"; to: 1; duration: 320; easing.type: Easing.OutBack }
            }
            ClipEvent { name: "UpgradeFinish" }
            onStopped: { flash.opacity = 0; root.face.scale = 1 }
        }
    }
}
