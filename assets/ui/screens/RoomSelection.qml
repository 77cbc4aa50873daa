import QtQuick
import Tovenmark

View {
    id: root

    readonly property real spare: height - 1920

    visible: false

    Backdrop {}
    GameButton { objectName: "buttonBackToHome"; x: Theme.margin; y: 196; icon: "icons/back" }
    Item {
        y: 176 + Math.round(root.spare * 0.3)

        Art { x: 180; y: -40; width: 720; height: 340; sprite: "effects/glow-cool"; opacity: 0.55 }
        Art { objectName: "imageGameMode"; x: 380; width: 320; height: 184; fit: true }
        Label { objectName: "textGameMode"; x: 540 - width / 2; y: 218 - height / 2; maxWidth: 700; size: Theme.title; outline: 4 }
    }
    Item {
        id: intro
        y: 452 + Math.round(root.spare * 0.45); width: 1080

        RoomCarousel { objectName: "scroller" }
    }
    Label {
        x: 540 - width / 2; y: intro.y + 1388 - height / 2
        term: "Swipe to choose a room"; maxWidth: 900; size: Theme.caption; color: Theme.mist
    }
    Clip {
        autoPlay: true
        NumberAnimation { target: intro; property: "x"; from: 720; to: 0; duration: 280; easing.type: Easing.OutCubic }
    }
}
