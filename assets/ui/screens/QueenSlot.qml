import QtQuick
import Tovenmark

// The queen's place on a team panel: an empty socket until the team pockets her.
Item {
    width: 56; height: 56

    Art { anchors.centerIn: parent; sprite: "icons/queen"; width: 44; height: 44; grey: true; opacity: 0.3 }
    Art { objectName: "cgKingHolder"; visible: false; anchors.fill: parent; sprite: "pieces/queen" }
}
