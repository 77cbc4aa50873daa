import QtQuick
import Tovenmark
import "../screens"

OfferPill { icon: "shop/deal"; term: "Deals"; tone: Theme.teal }
