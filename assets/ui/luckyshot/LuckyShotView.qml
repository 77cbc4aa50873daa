import QtQuick
import Tovenmark

// Lucky Shot's popups and the panel of rewards over the board.
View {
    z: Layer.panel
}
