import QtQuick
import Tovenmark

View {
    z: Layer.backdrop

    Backdrop { objectName: "imageBackground" }
}
