import QtQuick
import Tovenmark

View {
    z: Layer.reveal

    Item {
        objectName: "arrival"

        Art { id: ring; anchors.centerIn: parent; width: 260; height: 260; sprite: "effects/ring-thick"; color: Theme.gold; opacity: 0 }
        Clip {
            name: "arrival"
            ParallelAnimation {
                NumberAnimation { target: ring; property: "scale"; from: 0.3; to: 1; duration: 400; easing.type: Easing.OutCubic }
                NumberAnimation { target: ring; property: "opacity"; from: 1; to: 0; duration: 400 }
            }
        }
    }
}
