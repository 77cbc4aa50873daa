import QtQuick
import Tovenmark
import "../screens"

// The variant and the tier of a challenge to a friend. It goes without the top bar, and stands in front of it so
// that a bar shown again behind its back never covers the back button or the avatars.
View {
    id: root
    z: Layer.panel
    readonly property real spare: height - 1920
    visible: false

    // The chosen mode takes no press, and shows as chosen, in gold with a rim, rather than as disabled.
    component ModeButton: GameButton {
        id: mode
        width: 240; height: 112; size: Theme.caption; lockedTone: Theme.saffron
        Highlight { visible: !mode.interactable }
    }

    Backdrop {}
    GameButton { objectName: "buttonBack"; x: Theme.margin; y: 60; icon: "icons/back" }
    Item {
        id: players
        y: 60 + Math.round(root.spare * 0.35); width: 1080; height: 300

        Avatar { objectName: "imagePlayerProfile"; x: 150; y: 0; width: 200; height: 200 }
        Label { objectName: "textPlayerName"; x: 250 - width / 2; y: 220; maxWidth: 360; size: Theme.body }
        Art { x: 440; y: 0; width: 200; height: 200; sprite: "icons/versus" }
        Avatar { objectName: "imageOpponentProfile"; x: 730; y: 0; width: 200; height: 200 }
        Label { objectName: "textOpponentName"; x: 830 - width / 2; y: 220; maxWidth: 360; size: Theme.body }
    }
    Row {
        id: modes
        x: 540 - width / 2; y: players.y + 320; spacing: 12

        ModeButton { objectName: "buttonCarrom"; term: "CARROM" }
        ModeButton { objectName: "buttonPoolDisc"; term: "POOL DISK" }
        ModeButton { objectName: "buttonFreeStyle"; term: "FREE STYLE" }
        ModeButton { objectName: "button2v2"; term: "2 vs 2" }
    }
    Item {
        id: intro
        y: modes.y + 150; width: 1080

        RoomCarousel { objectName: "scroller" }
    }
    Clip {
        name: "intro"
        NumberAnimation { target: intro; property: "x"; from: 720; to: 0; duration: 280; easing.type: Easing.OutCubic }
    }
}
