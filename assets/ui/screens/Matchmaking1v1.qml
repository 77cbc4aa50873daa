import QtQuick
import Tovenmark

MatchmakingScreen {
    id: root

    versusY: 820

    MatchmakingSeat { objectName: "seat"; x: 48 - 500 * (1 - root.entered); y: 610; stakeShown: root.stakeShown }
    MatchmakingSeat { objectName: "seat"; x: 622 + 500 * (1 - root.entered); y: 610; stakeShown: root.stakeShown; tone: Theme.ruby }
}
