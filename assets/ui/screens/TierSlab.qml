import QtQuick
import Tovenmark

// A panel in the colour of the room tier.
Slab {
    property color tint: "#14808A"
    radius: Theme.radiusCard
    tone: [Qt.lighter(tint, 1.15), Qt.darker(tint, 1.35), Qt.darker(tint, 1.9), Qt.darker(tint, 3.2)]
}
