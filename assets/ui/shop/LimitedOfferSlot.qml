import QtQuick
import Tovenmark

// One item of the limited-time offer.
Item {
    id: root
    objectName: "offerSlot"
    width: 480; height: 560

    Item {
        objectName: "offerFace"
        anchors.fill: parent

        Slab { anchors.fill: parent; radius: Theme.radiusCard; lip: 10; tone: Theme.violet }
        Plate {
            id: window
            x: 14; y: 14; width: 452; height: 290; radius: 28; from: Theme.violet[3]; to: Qt.darker(from, 1.3)

            Art { anchors.fill: parent; sprite: "effects/rays"; opacity: 0.6 }
            Art { anchors.centerIn: parent; width: 360; height: 360; sprite: "effects/glow-cool"; opacity: 0.7 }
            Art {
                id: echo
                objectName: "rewardEcho"
                anchors.centerIn: parent; width: 220; height: 220; fit: true; opacity: 0

                Clip {
                    autoPlay: true; loops: Animation.Infinite
                    ParallelAnimation {
                        NumberAnimation { target: echo; property: "scale"; from: 1; to: 1.35; duration: 900; easing.type: Easing.OutQuad }
                        NumberAnimation { target: echo; property: "opacity"; from: 0.6; to: 0; duration: 900; easing.type: Easing.OutQuad }
                    }
                    PauseAnimation { duration: 500 }
                }
            }
            Art { objectName: "rewardImage"; anchors.centerIn: parent; width: 220; height: 220; fit: true }
        }
        Label {
            objectName: "textName"
            anchors.horizontalCenter: parent.horizontalCenter; y: 330 - height / 2
            maxWidth: 440; size: 38; color: Theme.gold; edge: Theme.violet[3]; outline: 3
        }
        StrikerFigures { objectName: "strikerInfo"; x: 100; y: 354; barWidth: 270; spacing: 0 }
        Label {
            objectName: "puckClassText"
            anchors.horizontalCenter: parent.horizontalCenter; y: 404 - height / 2
            maxWidth: 440; size: Theme.caption; color: Theme.ivory; edge: Theme.violet[3]; outline: 2
        }
        GameButton {
            objectName: "buttonBuyOffer"
            x: 60; y: 454; width: 360; height: 96; radius: 24; lip: 8; size: 38; tone: Theme.green
        }
    }
    Item {
        objectName: "ownedCover"
        visible: false
        anchors.fill: parent

        Rectangle { anchors.fill: parent; radius: Theme.radiusCard; color: "#99041C27" }
        Slab {
            anchors.centerIn: parent; width: 260; height: 84; radius: 26; lip: 6; tone: Theme.green

            Label { anchors.centerIn: parent; anchors.verticalCenterOffset: -3; term: "OWNED"; maxWidth: 220; size: 36; edge: Theme.green[3]; outline: 3 }
        }
    }
}
