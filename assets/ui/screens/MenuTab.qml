import QtQuick
import Tovenmark

Touchable {
    id: root

    property string icon
    property string term
    // From 0 at rest to 1 when selected.
    property real selection: 0
    // Something new waits on the tab's page.
    property bool prompts: false

    width: 216; height: 176

    Art {
        x: (root.width - width) / 2; y: -4 - 36 * root.selection; width: 144; height: 144
        sprite: root.icon; scale: 0.64 + 0.36 * root.selection
    }
    Label {
        x: (root.width - width) / 2; y: 139 - height / 2 - 5 * root.selection
        term: root.term; maxWidth: 180; size: Theme.caption; color: Theme.mist; opacity: 1 - root.selection
    }
    Label {
        x: (root.width - width) / 2; y: 134 - height / 2
        term: root.term; maxWidth: 256; size: Theme.button; edge: Theme.teal[3]; outline: 3; opacity: root.selection
    }
    Badge { visible: root.prompts; x: root.width / 2 + 24; y: 10; text: "!" }
}
