import QtQuick

// Words and what they lead to, such as a countdown, that read as one sentence. In a language that reads from the right
// the game mirrors it: its anchors and rows run the other way (explicit x stays). Lay it out with anchors and rows.
Item {
    property bool readsFromRight: false
    LayoutMirroring.enabled: readsFromRight
    LayoutMirroring.childrenInherit: true
}
