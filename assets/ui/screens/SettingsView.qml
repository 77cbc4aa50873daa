import QtQuick
import Tovenmark
import "../core"

Popup {
    component Line: Plate {
        property alias icon: art.sprite
        property alias term: caption.term
        x: 40; width: 850; height: 136; radius: Theme.radiusControl
        from: "#EBD3A4"; to: "#F0DBB0"

        Art { id: art; x: 28; y: 34; width: 68; height: 68; fit: true; color: Theme.saffron[3] }
        Label { id: caption; x: 120; y: 68 - height / 2; maxWidth: 300; size: 40; color: Theme.ink; drop: 0 }
    }
    component Choice: GameButton { width: 413; height: 116; size: Theme.body; iconSize: 56 }

    term: "SETTINGS"
    sheetHeight: 1040

    Line {
        y: 110; icon: "icons/sound-on"; term: "Sound"

        GameButton { objectName: "buttonSound"; property bool isOn; x: 450; y: 16; width: 380; height: 104; size: Theme.body
                     icon: isOn ? "icons/sound-on" : "icons/sound-off"; tone: isOn ? Theme.green : Theme.slate }
    }
    Line {
        y: 262; z: 1; icon: "icons/language"; term: "Language"

        LanguagePicker { objectName: "languagePicker"; x: 450; y: 16 }
    }
    Row {
        id: account
        readonly property int buttonWidth: apple.visible ? 413 : 850
        x: 40; y: 432; spacing: Theme.gap

        Choice { objectName: "buttonLinkSocial"; width: account.buttonWidth; term: "Sign in with friends"; icon: "icons/link"; tone: Theme.blue }
        Choice { id: apple; objectName: "buttonLinkApple"; term: "Sign in with Apple"; tone: Theme.slate }
        Choice { objectName: "buttonLogout"; width: 850; term: "Log Out"; icon: "icons/logout"; tone: Theme.ruby }
    }
    Grid {
        x: 40; y: 576; columns: 2; spacing: Theme.gap

        Choice { objectName: "buttonTutorial"; term: "Tutorial"; icon: "icons/book" }
        Choice { objectName: "buttonHelp"; term: "Help"; icon: "icons/mail" }
        Choice { objectName: "buttonPrivacyPolicy"; term: "Privacy Policy"; icon: "icons/shield" }
        Choice { objectName: "buttonTermsOfService"; term: "Terms of Service"; icon: "icons/document" }
    }
    Label { x: 465 - width / 2; y: 884 - height / 2; term: "Player ID"; maxWidth: 800; size: Theme.caption; color: Theme.saffron[3]; drop: 0 }
    Label { objectName: "textUserId"; x: 465 - width / 2; y: 928 - height / 2; maxWidth: 830; color: Theme.ink; drop: 0 }
}
