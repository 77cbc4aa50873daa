import QtQuick
import Tovenmark

Item {
    anchors.centerIn: parent

    Row {
        id: badge
        x: -width / 2; spacing: 12; opacity: 0

        Art { objectName: "cardImage"; width: 96; height: 96; fit: true }
        Label { objectName: "cardNumber"; anchors.verticalCenter: parent.verticalCenter; size: Theme.title; color: Theme.gold; outline: 4 }
    }
    Clip {
        name: "rise"
        ParallelAnimation {
            NumberAnimation { target: badge; property: "y"; from: -48; to: -200; duration: 900; easing.type: Easing.OutCubic }
            NumberAnimation { target: badge; property: "opacity"; from: 1; to: 0; duration: 900; easing.type: Easing.InQuart }
        }
        onStopped: badge.opacity = 0
    }
}
