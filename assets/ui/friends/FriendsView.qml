import QtQuick
import Tovenmark

// The friends tab. At most one of the four panels shows.
View {
    id: root
    z: 0

    component Prompt: Slab {
        property alias term: message.term
        property alias icon: picture.sprite
        default property alias actions: buttons.data
        anchors.centerIn: parent
        width: 940; height: 1000; radius: Theme.radiusPopup; visible: false

        Art { x: parent.width / 2 - 280; y: 40; width: 560; height: 560; sprite: "decor/mandala"; opacity: 0.14 }
        Art { id: picture; x: parent.width / 2 - 150; y: 170; width: 300; height: 300; sprite: "icons/friends" }
        Label { id: message; x: 70; y: 540; width: parent.width - 140; wrap: true; size: Theme.button; color: Theme.ivory }
        Column {
            id: buttons
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 56 }
            spacing: Theme.gap
        }
    }

    Prompt {
        objectName: "guestView"
        term: "Sign in to see your friends, and who of them is online to play."

        GameButton { objectName: "buttonFriendsSignIn"; width: 640; height: 132; term: "Sign in with friends"; icon: "icons/friends"; tone: Theme.blue }
    }
    Prompt {
        objectName: "facebookFriendAccess"
        term: "Let your friends find you. Then you see who is online and can challenge them."

        GameButton { objectName: "buttonAccessFriends"; width: 640; height: 132; term: "Allow Friends"; tone: Theme.green }
    }
    Prompt {
        objectName: "facebookInviteFriendsView"
        term: "None of your friends plays yet. Invite them!"
        icon: "icons/share"

        GameButton { objectName: "buttonInviteByName"; width: 640; height: 132; term: "Invite by Name"; icon: "icons/friends"; tone: Theme.green }
        GameButton { objectName: "buttonShare"; width: 640; height: 116; term: "Share the Game"; icon: "icons/share"; tone: Theme.blue }
    }
    Item {
        objectName: "facebookFriendsView"
        anchors.fill: parent; visible: false

        TextField { objectName: "fieldSearch"; x: Theme.margin; y: 28; width: 660; height: 112; placeholder: "Search"; maxLength: 20 }
        GameButton { objectName: "buttonInviteByName"; x: 716; y: 28; width: 200; height: 112; icon: "icons/friends"; tone: Theme.green }
        GameButton { objectName: "buttonShare"; x: 932; y: 28; width: 112; height: 112; icon: "icons/share"; tone: Theme.blue }
        Scroller {
            x: 0; y: 164; width: 1080; height: parent.height - y; endPadding: 56
            Column { objectName: "friendRows"; x: Theme.margin; width: 1080 - 2 * Theme.margin; spacing: 18 }
        }
    }
}
