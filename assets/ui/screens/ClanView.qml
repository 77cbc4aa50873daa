import QtQuick
import Tovenmark

View {
    z: 0

    Slab {
        anchors.centerIn: parent
        width: 940; height: 1040; radius: Theme.radiusPopup

        Item {
            x: parent.width / 2; y: 300

            Art { anchors.centerIn: parent; width: 560; height: 560; sprite: "decor/mandala"; opacity: 0.14 }
            Art { anchors.centerIn: parent; width: 860; height: 560; sprite: "effects/glow-cool" }
            Avatar { x: -400; y: -150; width: 150; height: 150; sprite: "avatars/2" }
            Avatar { x: -340; y: 50; width: 150; height: 150; sprite: "avatars/5" }
            Avatar { x: 250; y: -150; width: 150; height: 150; sprite: "avatars/9" }
            Avatar { x: 190; y: 50; width: 150; height: 150; sprite: "avatars/12" }
            Art { anchors.centerIn: parent; width: 320; height: 320; sprite: "icons/clan" }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 590; maxWidth: 840; term: "Join the community"; size: Theme.title; color: Theme.gold; outline: 4
        }
        Label {
            x: 70; y: 690; width: parent.width - 140
            term: "News, trick shots and other players are waiting on our page."; wrap: true; color: Theme.mist
        }
        GameButton {
            objectName: "buttonLikeUs"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 64 }
            width: 620; height: 132; term: "Visit Our Page"; icon: "icons/share"; tone: Theme.green
        }
    }
}
