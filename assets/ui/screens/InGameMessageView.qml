import QtQuick
import Tovenmark

View {
    id: root
    property bool isPositive
    z: Layer.panel; visible: false

    BoardBanner {
        id: band
        objectName: "objectContent"
        tone: root.isPositive ? Theme.teal : Theme.ruby

        Label { id: title; objectName: "textTitle"; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.hero; edge: band.tone[3]; outline: 4; maxWidth: 760 }
        Row {
            objectName: "goSubTitleWithImage"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 28

            Label {
                objectName: "textSubTitleWithImage"
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.title; edge: band.tone[3]; outline: 3; maxWidth: 620
            }
            Pane {
                width: 120; height: 120; radius: 60; color: Theme.mist
                Art { objectName: "imageToShow"; anchors.centerIn: parent; width: 112; height: 112 }
            }
        }
        Label {
            objectName: "textSubTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            size: title.visible ? 40 : Theme.title; color: title.visible ? Theme.ivory : Theme.gold; maxWidth: 770
        }
    }
}
