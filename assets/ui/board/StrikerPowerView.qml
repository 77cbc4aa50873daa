import QtQuick
import Tovenmark

Item {
    anchors.fill: parent
    visible: false

    Touchable {
        id: track
        objectName: "sliderTrack"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 756
        width: 780; height: 124

        Art { objectName: "sliderBg"; sprite: "tiers/slider-0"; width: 780; height: 124 }
        Art { objectName: "leftArrow"; sprite: "icons/chevron"; x: 26; y: 32; width: 52; mirror: true }
        Art { objectName: "rightArrow"; sprite: "icons/chevron"; x: 702; y: 32; width: 52 }
    }

    // As long as the baseline appears, so that the handle stays right under the striker.
    Item {
        objectName: "sliderTravel"
        anchors.centerIn: track
        anchors.verticalCenterOffset: -6
        width: 550; height: 124

        Item { objectName: "leftEnd"; y: 62 }
        Item { objectName: "rightEnd"; x: parent.width; y: 62 }

        Touchable {
            objectName: "sliderHandle"
            anchors.centerIn: parent
            width: 170; height: 170

            Item {
                objectName: "handlePiece"
                anchors.centerIn: parent
                width: 124; height: 124

                // The glow and the shadow belong to the piece, and hide with it.
                Art {
                    objectName: "imageStrikerHandle"; sprite: "pieces/striker-0"; width: 124

                    Art { sprite: "effects/glow-cool"; anchors.centerIn: parent; width: 230; z: -1 }
                    Art { sprite: "effects/shadow"; x: -14; y: -6; width: 167; z: -1 }
                }
            }
        }
    }

    Label {
        objectName: "sliderCaption"
        anchors.horizontalCenter: track.horizontalCenter
        anchors.top: track.bottom
        anchors.topMargin: 34
        term: "Slide to place, pull back to shoot"
        size: Theme.caption
        color: Theme.mist
        maxWidth: 740
    }
}
