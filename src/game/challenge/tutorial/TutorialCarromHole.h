#pragma once

#include "game/board/pockets/CarromHole.h"

namespace game::challenge {

/// A pocket of the practice board. It takes every coin, whatever its colour, with no rules and no score, and tells the
/// lesson about each coin that it has taken. It catches about the same centre as any pocket, its position plus
/// `offset`.
class TutorialCarromHole final : public board::CarromHole {
public:
    /// Raised once for each coin that any practice pocket has taken. Listeners die with their owners, so a lesson that
    /// forgets to leave cannot be called after its scene has gone.
    static inline Event<> onCoinPocket;

    using CarromHole::CarromHole;

    static void RaiseOnCoinPocket() { onCoinPocket.Raise(); }

    /// The pause after a piece has sunk.
    float waitTimeTut = 0.5f;

private:
    void OnCoinCaught(board::Coin& coin) override;
    void OnStrikerCaught(board::Striker& striker) override;

    Routine PocketCoin(Ref<board::Coin> coin);
    Routine PocketStriker(Ref<board::Striker> striker);
};

}  // namespace game::challenge
