import QtQuick
import Tovenmark

ItemCards {
    face { windowHeight: face.locked ? 304 : 360; pictureSize: 220 }
}
