import QtQuick
import Tovenmark

Item {
    anchors.fill: parent
    visible: false

    Item {
        objectName: "aimAssistGroup"
        x: parent.width - width - 20
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 756
        width: 112; height: 116

        Pressable {
            objectName: "aimAssistButton"
            anchors.fill: parent

            Slab {
                anchors.fill: parent
                tone: Theme.violet
                radius: 32
                gloss: true

                Art { sprite: "icons/aim"; x: 18; y: 14; width: 76 }
            }
        }
        Touchable { objectName: "noGemsButton"; anchors.fill: parent; visible: false }

        Well { id: price; y: parent.height + 8; width: parent.width; height: 48 }
        Row {
            anchors.centerIn: price
            spacing: 4

            Art { objectName: "gemsImage"; sprite: "icons/gem"; width: 36; anchors.verticalCenter: parent.verticalCenter }
            Label { objectName: "aimAssistCost"; size: Theme.caption; maxWidth: 62; anchors.verticalCenter: parent.verticalCenter }
        }

        Item {
            objectName: "handAnimation"
            visible: false

            Art { id: hand; sprite: "icons/hand"; x: -4; y: -72; width: 88; rotation: 180 }
            Clip {
                name: "point"
                autoPlay: true
                loops: 4
                NumberAnimation { target: hand; property: "y"; from: -72; to: -92; duration: 420; easing.type: Easing.InOutQuad }
                NumberAnimation { target: hand; property: "y"; to: -72; duration: 300; easing.type: Easing.OutQuad }
            }
        }
    }
}
