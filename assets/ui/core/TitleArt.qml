import QtQuick
import Tovenmark

// The wordmark over the board. It stands in the same place on the loading and login screens.
Item {
    x: parent.width / 2; y: Math.round(parent.height * 0.42)

    Art { anchors.centerIn: parent; width: 1000; height: 1000; sprite: "decor/mandala"; opacity: 0.1 }
    Art { anchors.centerIn: parent; width: 1000; height: 1000; sprite: "effects/glow-cool"; opacity: 0.8 }
    Art { x: -width / 2; y: -130; width: 860; sprite: "modes/carrom" }
    Wordmark { x: -width / 2; y: -380; size: 132; maxWidth: 920 }
    Art { x: -52; y: -500; width: 104; height: 104; sprite: "pieces/striker-0" }
    Art { x: -330; y: -466; width: 250; height: 38; sprite: "decor/flourish" }
    Art { x: 80; y: -466; width: 250; height: 38; sprite: "decor/flourish"; mirror: true }
}
