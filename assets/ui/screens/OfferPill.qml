import QtQuick
import Tovenmark

// An offer under a side button of the home screen: a picture, a name and, optionally, a second line such as the time
// left. It is as low as the side buttons' labels, so that it fits between them and the cards at 16:9.
Pressable {
    id: root

    property alias icon: art.sprite
    property alias term: caption.term
    property alias detail: second.text
    property var tone: Theme.saffron

    width: 248; height: 64

    Slab { x: 26; y: 2; width: 222; height: 60; radius: Theme.radiusControl; lip: 5; tone: root.tone; gloss: true }
    Art { id: art; x: 0; y: -2; width: 68; height: 68; fit: true }
    Label {
        id: caption
        x: 158 - width / 2; y: (root.detail === "" ? 31 : 20) - height / 2
        maxWidth: 164; size: 24; edge: root.tone[3]; outline: 2
    }
    Label { id: second; x: 158 - width / 2; y: 44 - height / 2; maxWidth: 164; size: 21; edge: root.tone[3]; outline: 2 }
}
