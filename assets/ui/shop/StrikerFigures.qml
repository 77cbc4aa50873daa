import QtQuick
import Tovenmark

// A striker's first power, aim and time, which the code fills.
Column {
    property real barWidth: 220
    spacing: 12

    Repeater {
        model: ["icons/power", "icons/aim", "icons/timer"]

        Row {
            spacing: 10
            required property string modelData

            Art { width: 32; height: 32; sprite: parent.modelData }
            Bar { objectName: "statBar"; anchors.verticalCenter: parent.verticalCenter; width: barWidth; height: 22; tone: Theme.saffron; fullTone: Theme.green }
        }
    }
}
