import QtQuick
import Tovenmark

Art {
    visible: false
    width: 84; height: 84; fit: true
}
