import QtQuick
import Tovenmark

View {
    z: Layer.panel; visible: false

    BoardBanner {
        objectName: "objectContent"

        Label { anchors.horizontalCenter: parent.horizontalCenter; term: "You are"; size: Theme.title; maxWidth: 760 }
        Art { objectName: "imageCoinType"; anchors.horizontalCenter: parent.horizontalCenter; width: 112; height: 112 }
        Label { objectName: "textTuenInfo"; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.button; color: Theme.gold; maxWidth: 760 }
    }
}
