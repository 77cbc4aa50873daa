import QtQuick
import Tovenmark

Item {
    width: 840; height: 136

    Label { id: name; objectName: "textSetting"; size: Theme.body; color: Theme.ink; drop: 0 }
    Label { objectName: "rangeText"; x: name.width + 16; y: 6; size: Theme.caption; color: Theme.slate[2]; drop: 0 }
    Label { objectName: "currentValueText"; anchors.right: parent.right; size: Theme.body; color: Theme.teal[2]; drop: 0 }
    RangeSlider { objectName: "sliderOfSetting"; y: 40; width: parent.width; height: 84 }
}
