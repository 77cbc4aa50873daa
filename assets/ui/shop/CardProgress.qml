import QtQuick
import Tovenmark

Bar {
    objectName: "cardAmountFill"
    x: 18; y: parent.footY; width: 284; height: 46

    Label { objectName: "currentAmountOfCards"; anchors.centerIn: parent; size: Theme.caption; outline: 2.5; maxWidth: 250 }
}
