import QtQuick
import Tovenmark

Ground {
    anchors.fill: parent
}
