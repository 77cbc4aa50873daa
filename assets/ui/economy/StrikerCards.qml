import QtQuick
import Tovenmark

import "../shop"

ItemCards {
    LevelBadge {}
    StatBars {}
}
