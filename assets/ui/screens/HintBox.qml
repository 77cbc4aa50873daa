import QtQuick
import Tovenmark

Item {
    id: root
    property var tone: Theme.saffron
    visible: false
    width: 1080; height: 68

    Pane {
        objectName: "objectContent"
        anchors.centerIn: parent
        width: message.width + 120; height: parent.height; radius: height / 2
        color: "#F2041C27"; borderColor: root.tone[1]; borderWidth: 3
        Label { id: message; objectName: "textMassage"; anchors.centerIn: parent; size: Theme.body; color: root.tone[0]; maxWidth: 920 }
    }
}
