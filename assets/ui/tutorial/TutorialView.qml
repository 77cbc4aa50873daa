import QtQuick
import Tovenmark

// The lesson over the practice board: what to do, the placement slider and its demonstration, and the box.
View {
    Touchable { objectName: "inputButton"; anchors.fill: parent }

    Item {
        id: lessonArea
        anchors.centerIn: parent
        width: 1080; height: 1920

        Column {
            objectName: "tutorialMessageView"; visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            y: 150; spacing: 14; width: 960

            Label {
                objectName: "topMessage"; visible: false
                anchors.horizontalCenter: parent.horizontalCenter
                size: Theme.title; color: Theme.gold; maxWidth: 940
            }
            Pane {
                objectName: "midPanel"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(960, mid.width + 96); height: mid.height + 40; radius: Theme.radiusCard
                color: "#D9041C27"; borderColor: Theme.brass; borderWidth: 3

                Label {
                    id: mid
                    objectName: "midMessage"; visible: false
                    anchors.centerIn: parent
                    size: Theme.body; maxWidth: 864
                }
            }
            Label {
                objectName: "bottomMessage"; visible: false
                anchors.horizontalCenter: parent.horizontalCenter
                size: Theme.caption; color: Theme.mist; maxWidth: 900
            }
        }
    }

    // The slider comes here, and its demonstration lies over it. The board's demonstration moves this one's handle, so
    // that the two show one movement; the glow goes with the handle.
    Item { objectName: "controls"; anchors.fill: parent }

    // The game lays it over the slider's travel as it poses the demonstration.
    Item {
        objectName: "sliderDemonstration"
        anchors.centerIn: parent
        height: 124

        Item {
            objectName: "demonstrationHandle"
            x: (parent.width - width) / 2; y: 0; width: 124; height: 124

            Art {
                id: glow
                objectName: "sliderGlow"; visible: false
                anchors.centerIn: parent
                width: 460; height: 300; sprite: "effects/glow-cool"

                Clip {
                    autoPlay: true; loops: Animation.Infinite
                    NumberAnimation { target: glow; property: "opacity"; from: 0.35; to: 0.9; duration: 700; easing.type: Easing.InOutSine }
                    NumberAnimation { target: glow; property: "opacity"; from: 0.9; to: 0.35; duration: 700; easing.type: Easing.InOutSine }
                }
            }
            Art {
                objectName: "handleImage"; visible: false
                anchors.fill: parent; sprite: "pieces/striker-0"

                Art { sprite: "effects/shadow"; x: -14; y: -6; width: 167; z: -1 }
            }
            Art { objectName: "handImage"; visible: false; x: 40; y: 50; width: 150; height: 150; sprite: "icons/hand" }
        }
        Art { objectName: "fingerImage"; visible: false; x: 0; y: -160; width: 120; height: 120; sprite: "icons/tap" }
    }

    Popup {
        objectName: "tutorialPopUp"
        closable: false
        // The lesson's titles are its own texts, shown as they are given.
        capitalTitle: false
        sheetWidth: 900; sheetHeight: Math.max(220, description.height) + 400

        Item {
            objectName: "tutorialCompleteParticles"; visible: false
            anchors.centerIn: parent; z: -1

            Rays { anchors.centerIn: parent; width: 1300; opacity: 0.55 }
            Repeater {
                model: 10
                Art {
                    required property int index
                    sprite: index % 2 ? "effects/star" : "effects/confetti"
                    width: 54 + (index % 3) * 14; height: width
                    x: 520 * Math.cos(index * 0.63) - width / 2
                    y: 560 * Math.sin(index * 0.63) - height / 2
                    color: [Theme.gold, Theme.ruby[0], Theme.teal[0], Theme.green[0], "#A560F0"][index % 5]
                    rotation: index * 37
                }
            }
        }
        Label {
            id: description
            objectName: "textDescription"
            x: 64; y: 140 + Math.max(0, 220 - height) / 2; width: parent.width - 128
            wrap: true; align: 1; size: Theme.button; color: Theme.ink; drop: 0
        }
        GameButton {
            objectName: "buttonTutorialPopUp"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 56 }
            width: 480; height: 140; size: Theme.button; tone: Theme.green
        }
    }
}
