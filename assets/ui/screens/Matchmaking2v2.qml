import QtQuick
import Tovenmark

MatchmakingScreen {
    id: root

    component Ally: MatchmakingSeat { objectName: "seat"; x: 48 - 500 * (1 - root.entered); portrait: 180; stakeShown: root.stakeShown }
    component Rival: Ally { x: 622 + 500 * (1 - root.entered); tone: Theme.ruby }

    roomHeight: 320; versusY: 834; potY: 1320

    // In turn order.
    Ally { y: 450 }
    Rival { y: 450 }
    Ally { y: 870 }
    Rival { y: 870 }
}
