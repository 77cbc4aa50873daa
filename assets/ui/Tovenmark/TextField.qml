import QtQuick
import Tovenmark

Touchable {
    id: root
    property alias text: input.text
    // A term, shown while the field is empty.
    property alias placeholder: hint.term
    property alias maxLength: input.maximumLength
    property bool password: false
    property real leftPadding: 32
    width: 600; height: 96

    onClicked: Bridge.focus(input)

    Well { anchors.fill: parent; radius: Theme.radiusControl }
    Label {
        id: hint
        anchors.fill: input
        visible: input.text === ""; opacity: 0.6
        align: Label.Left; color: Theme.mist; drop: 0
    }
    TextInput {
        id: input
        anchors { fill: parent; leftMargin: root.leftPadding; rightMargin: 32 }
        clip: true; maximumLength: 64
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.ivory
        font { family: Theme.font; pixelSize: 38; weight: Font.ExtraBold }
        echoMode: root.password ? TextInput.Password : TextInput.Normal
        onTextEdited: Bridge.raise(root, "changed")
    }
}
