import QtQuick
import Tovenmark

View {
    z: Layer.notice

    Slab {
        objectName: "goPanelLowInternetConnection"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: 48; width: notice.width + 130; height: 88; radius: 42; lip: 8; tone: Theme.ruby

        Art { x: 24; y: 12; width: 56; height: 56; sprite: "icons/wifi-weak" }
        Label { id: notice; x: 94; y: 18; maxWidth: 560; term: "Weak connection"; edge: Theme.ruby[3]; outline: 3 }
    }
    Row {
        objectName: "developerStatus"
        visible: false
        x: 12; spacing: 20

        Label { objectName: "textNetworkConnection"; size: 22; outline: 2 }
        Label { objectName: "textVavaduZozududAPICall"; size: 22; outline: 2 }
    }
}
