import QtQuick
import Tovenmark

import "../shop"

RewardCard {
    id: root

    CardProgress { id: bar }
    // Over the picture's window only, clear of the name below it.
    SpriteLayer { objectName: "epicParticleSystem"; anchors.centerIn: parent; anchors.verticalCenterOffset: -84; width: 480; height: 400 }
    Item {
        id: flourish
        objectName: "upgradeAnimation"
        property string caption

        Art { id: fillGlow; y: bar.y - 37; width: 120; height: 120; sprite: "effects/soft"; opacity: 0 }
        Art { id: flash; x: -190; y: -200; width: 700; height: 900; sprite: "effects/soft"; opacity: 0 }
        Art { id: ring; x: 10; y: 20; width: 300; height: 300; sprite: "effects/ring"; color: Theme.gold; opacity: 0 }
        Art {
            id: ribbon
            x: -50; y: -62; width: 420; height: 90; sprite: "decor/ribbon"; scale: 0

            Label { anchors.centerIn: parent; anchors.verticalCenterOffset: -13; term: flourish.caption; maxWidth: 300; edge: Theme.ruby[3]; outline: 3 }
        }

        Clip {
            name: "fillGlow"
            PropertyAction { target: fillGlow; property: "opacity"; value: 0.9 }
            NumberAnimation { target: fillGlow; property: "x"; from: -30; to: 230; duration: 360 }
            onStopped: fillGlow.opacity = 0
        }
        Clip {
            name: "upgrade"
            ParallelAnimation {
                NumberAnimation { target: root.face; property: "scale"; to: 0.9; duration: 260; easing.type: Easing.InQuad }
                NumberAnimation { target: flash; property: "opacity"; from: 0; to: 1; duration: 260 }
            }
            ClipEvent { name: "UpgradeTrigger" }
            ParallelAnimation {
                NumberAnimation { target: root.face; property: "scale"; from: 1.16; to: 1; duration: 420; easing.type: Easing.OutBack }
                NumberAnimation { target: flash; property: "opacity"; to: 0; duration: 420 }
                NumberAnimation { target: ring; property: "scale"; from: 0.5; to: 2.6; duration: 520; easing.type: Easing.OutCubic }
                NumberAnimation { target: ring; property: "opacity"; from: 1; to: 0; duration: 520 }
                NumberAnimation { target: ribbon; property: "scale"; from: 0; to: 1; duration: 380; easing.type: Easing.OutBack }
            }
            ClipEvent { name: "UpgradeFinish" }
            PauseAnimation { duration: 1600 }
            NumberAnimation { target: ribbon; property: "scale"; to: 0; duration: 180; easing.type: Easing.InBack }
            onStopped: { root.face.scale = 1; flash.opacity = 0; ring.opacity = 0; ribbon.scale = 0 }
        }
    }
}
