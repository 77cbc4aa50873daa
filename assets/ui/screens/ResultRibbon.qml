import QtQuick
import Tovenmark

// The ribbon that carries a verdict: ruby and gold for a win, slate for a loss. Children are centred on its face.
Art {
    id: root
    property bool isWin: true
    default property alias content: face.data
    sprite: "decor/ribbon"; width: 1000; height: width * 170 / 800
    grey: !isWin; color: isWin ? "white" : "#B4DCFF"

    data: Item { id: face; width: root.width; height: root.height * 0.7 }
}
