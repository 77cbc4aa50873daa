import QtQuick
import Tovenmark

// An offer above the wordmark: a picture, a name and, optionally, a second line such as the time left.
Pressable {
    id: root

    property alias icon: art.sprite
    property alias term: caption.term
    property alias detail: second.text
    property var tone: Theme.saffron

    width: 232; height: 96

    Slab { x: 18; y: 10; width: 214; height: 80; radius: Theme.radiusControl; lip: 6; tone: root.tone; gloss: true }
    Art { id: art; y: 2; width: 88; height: 88; fit: true }
    Label {
        id: caption
        x: 155 - width / 2; y: (root.detail === "" ? 46 : 32) - height / 2
        maxWidth: 132; size: 26; edge: root.tone[3]; outline: 2
    }
    Label { id: second; x: 155 - width / 2; y: 62 - height / 2; maxWidth: 132; size: 22; edge: root.tone[3]; outline: 2 }
}
