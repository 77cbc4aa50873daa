import QtQuick
import Tovenmark

Item {
    width: 420; height: 108

    GameButton { objectName: "buttonSendChat"; anchors.fill: parent; size: 38 }
}
