import QtQuick
import Tovenmark

// The shop tab: the special deals, then the gem packs, then the coin packs, in one list.
View {
    id: root

    // The marked section is the one that cannot be pressed.
    component SectionTab: Touchable {
        id: tab
        property alias term: caption.term
        property alias icon: art.sprite
        width: 272; height: 104

        Slab {
            anchors.fill: parent; radius: Theme.radiusControl; lip: 8; gloss: true
            tone: tab.interactable ? Theme.panel : Theme.saffron
            sunk: tab.pressed ? 6 : 0
        }
        Art { id: art; x: 14; y: 14; width: 68; height: 68; fit: true }
        Label {
            id: caption
            x: 92 + (tab.width - 104 - width) / 2; y: 46 - height / 2
            maxWidth: tab.width - 108; size: 32; edge: tab.interactable ? Theme.panel[3] : Theme.saffron[3]; outline: 2.5
        }
    }

    z: 0

    Row {
        x: Theme.margin; y: 28; spacing: 16

        SectionTab { objectName: "buttonSpecialDeal"; term: "Deals"; icon: "shop/deal" }
        SectionTab { objectName: "buttonGems"; term: "Gems"; icon: "icons/gem" }
        SectionTab { objectName: "buttonCoins"; term: "Coins"; icon: "icons/coin" }
    }
    GameButton {
        objectName: "shopFreeRewardButton"
        visible: false
        x: 920; y: 28; width: 124; height: 104; icon: "icons/gift"; tone: Theme.ruby

        Badge { x: 78; y: -16; text: "!"; tone: Theme.green }
    }
    GameButton {
        objectName: "buttonRestorePurchase"
        visible: false
        x: Theme.margin; y: root.height - 140; width: 1008; height: 104; term: "Restore Purchases"
    }
    Scroller {
        objectName: "shopScroller"
        y: 152; width: 1080; height: root.height - y; endPadding: 60

        Column { objectName: "shopList"; x: Theme.margin; y: 20; width: 1008; spacing: 50 }
    }
}
