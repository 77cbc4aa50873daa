import QtQuick
import Tovenmark

View {
    id: root

    visible: false
    z: Layer.reveal

    Dimmer {}
    Item {
        id: body
        anchors.centerIn: parent

        Rays { objectName: "coinShine"; x: -410; y: -510; color: Theme.gold }
        Rays { objectName: "gemShine"; x: -410; y: -510; color: Theme.violet[0] }
        Art { objectName: "rewardImage"; x: -150; y: -250; width: 300; height: 300; fit: true }
        Label { objectName: "countText"; x: -width / 2; y: 70; size: Theme.hero; outline: 5 }
        GameButton { objectName: "buttonClaimCurrency"; x: -220; y: 260; width: 440; height: 132; term: "Claim"; tone: Theme.green }
    }
    SpriteLayer { objectName: "burst"; width: 1080; height: 1080 }

    Clip {
        name: "in"; autoPlay: true
        NumberAnimation { target: body; property: "scale"; from: 0; to: 1; duration: 260; easing.type: Easing.OutBack }
    }
    Clip {
        name: "out"
        NumberAnimation { target: body; property: "scale"; to: 0; duration: 200; easing.type: Easing.InBack }
        ClipEvent { name: "HideView" }
    }
}
