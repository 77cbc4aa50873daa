import QtQuick
import Tovenmark

// Invitations by name. Two who have invited each other are friends.
Popup {
    z: Layer.popup
    term: "Invite Friends"
    sheetWidth: 940; sheetHeight: 1260

    Column {
        x: 60; y: 110; width: parent.width - 120; spacing: 24

        Label {
            width: parent.width; term: "Type the name of a friend's account. You are friends once each has invited the other."
            wrap: true; size: Theme.caption; color: Theme.ink; drop: 0
        }
        Item {
            width: parent.width; height: 100

            TextField { objectName: "fieldInviteName"; width: parent.width - 250; height: 100; placeholder: "Name"; maxLength: 20 }
            GameButton { objectName: "buttonSendInvite"; x: parent.width - 230; width: 230; height: 100; term: "Invite"; tone: Theme.green }
        }
        Label { objectName: "textInviteStatus"; width: parent.width; height: 76; wrap: true; size: Theme.caption; color: Theme.blue[3]; drop: 0 }
        Label { width: parent.width; term: "Invitations for you"; size: Theme.button; color: Theme.ink; drop: 0 }
    }
    Well {
        x: 60; y: 520; width: parent.width - 120; height: parent.height - 580; radius: Theme.radiusControl

        Label {
            objectName: "textNoInvitations"
            anchors.centerIn: parent; maxWidth: parent.width - 60; term: "Nobody has invited you yet."; color: Theme.mist
        }
        Scroller {
            anchors { fill: parent; margins: 16 }
            Column { objectName: "invitationRows"; width: parent.width; spacing: 14 }
        }
    }
}
