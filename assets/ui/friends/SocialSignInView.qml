import QtQuick
import Tovenmark

// The account on the game's own server: a name, a password and the friends permission.
Popup {
    z: Layer.dialog
    term: "Your Tovenmark Account"
    sheetWidth: 940; sheetHeight: 1180

    Column {
        x: 60; y: 110; width: parent.width - 120; spacing: 26

        Slab {
            width: parent.width; height: note.height + 48; radius: Theme.radiusControl; lip: 6; tone: Theme.blue; shadow: false

            Art { x: 24; y: (parent.height - 6 - height) / 2; width: 64; height: 64; sprite: "icons/info" }
            Label {
                id: note
                x: 110; y: 20; width: parent.width - 134
                term: "This account lives on this game's own server. Choose a new password: never one that you use anywhere else."
                wrap: true; align: Label.Left; size: Theme.caption; drop: 0
            }
        }
        TextField { objectName: "fieldName"; width: parent.width; placeholder: "Name"; maxLength: 20 }
        TextField { objectName: "fieldPassword"; width: parent.width; placeholder: "Password"; password: true; maxLength: 128 }
        Item {
            width: parent.width; height: 100

            Label {
                anchors.verticalCenter: parent.verticalCenter; width: parent.width - 210
                term: "Let my friends find me and see when I am online"; wrap: true; align: Label.Left
                size: Theme.caption; color: Theme.ink; drop: 0
            }
            Switch { objectName: "toggleFriends"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } }
        }
        Label {
            objectName: "textError"
            width: parent.width; height: 80; wrap: true; size: Theme.caption; color: Theme.ruby[2]; drop: 0
        }
        GameButton { objectName: "buttonSignIn"; width: parent.width; height: 132; term: "Sign In"; tone: Theme.green }
        GameButton { objectName: "buttonCreateAccount"; width: parent.width; height: 116; term: "Create Account"; tone: Theme.blue }
    }
}
