import QtQuick
import Tovenmark
import "../screens"

OfferPill { icon: "shop/starter-pack"; term: "Starter Pack"; tone: Theme.ruby }
