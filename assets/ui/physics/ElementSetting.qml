import QtQuick
import Tovenmark

Item {
    width: 840; height: 136

    Label { id: name; objectName: "textSetting"; size: Theme.body; color: Theme.ink }
    Label { objectName: "rangeText"; x: name.width + 16; y: 6; size: Theme.caption; color: Theme.slate[2] }
    Label { objectName: "currentValueText"; anchors.right: parent.right; size: Theme.body; color: Theme.teal[2] }
    RangeSlider { objectName: "sliderOfSetting"; y: 40; width: parent.width; height: 84 }
}
