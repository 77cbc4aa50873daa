import QtQuick
import Tovenmark

Label {
    text: "Tovenmark"; family: Theme.wordmarkFont; size: 90
    fadeTo: "#FFB01F"; edge: "#3A1A06"; outline: size / 11; drop: size / 10
}
