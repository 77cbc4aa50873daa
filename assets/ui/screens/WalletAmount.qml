import QtQuick
import Tovenmark

Well {
    property alias icon: art.sprite
    width: 300; height: 72

    Art { id: art; x: -24; y: -8; width: 86; height: 86 }
}
