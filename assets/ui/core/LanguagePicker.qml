import QtQuick
import Tovenmark

// The list drops down over whatever lies below, so give the picker a higher z than its neighbours.
Item {
    id: picker

    property string language: "English"
    // Each language is named in its own script, so that a player who is lost in another one finds the way back.
    readonly property var nativeNames: ({ English: "English", Hindi: "हिन्दी", Arabic: "العربية" })

    component Entry: Pressable {
        id: entry

        property string caption

        x: 16
        width: parent.width - 32
        height: 96

        Well { anchors.fill: parent }
        Label {
            anchors.centerIn: parent
            text: entry.caption
            size: Theme.body
            color: Theme.ivory
        }
        Art {
            objectName: "checkmarkImage"
            visible: false
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            sprite: "icons/check"
            color: Theme.gold
        }
    }

    width: 380
    height: 104

    GameButton {
        objectName: "buttonLanguage"
        anchors.fill: parent
        text: picker.nativeNames[picker.language]
        icon: "icons/language"
        tone: Theme.teal
        size: Theme.body
    }

    Touchable {
        objectName: "languageList"
        visible: false
        y: picker.height + 8
        width: picker.width
        height: 354

        Slab {
            anchors.fill: parent
            tone: Theme.panel
            radius: Theme.radiusControl
        }
        Entry { objectName: "buttonEnglish"; y: 16; caption: picker.nativeNames.English }
        Entry { objectName: "buttonHindi"; y: 124; caption: picker.nativeNames.Hindi }
        Entry { objectName: "buttonArabic"; y: 232; caption: picker.nativeNames.Arabic }
    }
}
