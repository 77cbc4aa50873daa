import QtQuick
import Tovenmark
import "../screens"

OfferPill { icon: "shop/offer"; term: "Offer"; tone: Theme.violet }
