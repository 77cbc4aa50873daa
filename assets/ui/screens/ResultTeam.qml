import QtQuick
import Tovenmark

// A team's card. It slides in with `entrance`, and with `verdict` the winners' card turns to gold and steps forward.
Item {
    id: root
    property bool isRight
    // The result panel, or anything else with an `entrance`, a `verdict` and a `tint`.
    property Item panel
    readonly property real entrance: panel.entrance
    readonly property real verdict: panel.verdict
    readonly property real glory: winText.visible ? verdict : 0
    readonly property real defeat: winText.visible ? 0 : verdict
    default property alias content: seats.data
    x: (isRight ? 576 : 56) + (isRight ? 600 : -600) * (1 - entrance)
    y: 16 * defeat; z: winText.visible ? 1 : 0
    width: 448; height: 520
    scale: 1 + 0.06 * glory - 0.1 * defeat

    TierSlab { anchors.fill: parent; tint: root.panel.tint; radius: Theme.radiusPopup; lip: 14; visible: root.glory < 1 }
    Slab { anchors.fill: parent; radius: Theme.radiusPopup; lip: 14; tone: Theme.saffron; visible: root.glory > 0; opacity: root.glory }
    Art { x: 14; y: 10; sprite: "decor/mandala"; width: 420; height: 420; opacity: 0.14 + 0.3 * root.glory }
    Item {
        id: winText
        objectName: "winText"; visible: false
        x: parent.width / 2; y: parent.height - 8

        ResultRibbon {
            anchors.centerIn: parent
            width: 460; scale: root.glory
            Label { anchors.centerIn: parent; term: "Winner"; size: 42; edge: Theme.ruby[3]; outline: 3; maxWidth: 300 }
        }
    }
    Row { id: seats; anchors { centerIn: parent; verticalCenterOffset: 4 } }
    Art { objectName: "crownObject"; visible: false; x: 134; y: -92; sprite: "icons/crown"; width: 180; height: 180 }
}
