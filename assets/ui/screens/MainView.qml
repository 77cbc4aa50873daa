import QtQuick
import Tovenmark

View {
    id: root

    // Five pages side by side, in the order of the tabs.
    component Page: Item {
        property int index
        x: index * 1080; width: 1080; height: pager.height
    }

    visible: false

    Backdrop {}
    Scroller {
        id: pager
        objectName: "scrollSnap"
        y: 158; width: 1080; height: root.height - y - bar.height
        horizontal: true; pageSize: 1080

        Page { objectName: "pageFriends"; index: 0 }
        Page { objectName: "pageEquipment"; index: 1 }
        Page { objectName: "pageHome"; index: 2 }
        Page { objectName: "pageShop"; index: 3 }
        Page { objectName: "pageClan"; index: 4 }
    }
    Touchable {
        id: bar
        objectName: "bottomBar"
        y: root.height - height; width: 1080; height: 176

        Plate { anchors.fill: parent; radius: 0; from: Theme.panel[2]; to: Theme.night }
        Rectangle { width: parent.width; height: 4; color: Theme.brass }
        Slab {
            objectName: "imageButtonSelect"
            x: 396; y: -20; width: 288; height: 250; radius: Theme.radiusCard; tone: Theme.teal

            Art { x: 34; y: -40; width: 220; height: 220; sprite: "effects/glow-cool"; opacity: 0.7 }
        }
        Row {
            MenuTab { objectName: "tabFriends"; icon: "icons/friends"; term: "Friends" }
            MenuTab { objectName: "tabEquipment"; icon: "icons/equipment"; term: "Equipment" }
            MenuTab { objectName: "tabHome"; icon: "icons/home"; term: "Home" }
            MenuTab { objectName: "tabShop"; icon: "icons/shop"; term: "Shop" }
            MenuTab { objectName: "tabClan"; icon: "icons/clan"; term: "Clan" }
        }
    }
}
