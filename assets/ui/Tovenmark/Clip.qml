import QtQuick
import Tovenmark

// An animation that C++ plays by name. It stops when its item is hidden.
SequentialAnimation {
    id: clip
    property string name
    // Starts over whenever its item shows.
    property bool autoPlay: false
    readonly property Item owner: Bridge.itemOf(clip)
    readonly property bool shown: owner !== null && owner.visible

    onShownChanged: {
        if (!shown)
            stop()
        else if (autoPlay)
            restart()
    }
}
