import QtQuick
import Tovenmark

// A step of a Clip that calls C++, through ClipPlayer::OnEvent of the nearest named item.
ScriptAction {
    id: event
    property string name

    script: Bridge.raise(event, event.name)
}
