#pragma once

#include "game/screens/matchmaking/OpponentSearchView.h"

namespace game::screens {

/// The search for one against one.
class FindingOpponentAnimationFx : public OpponentSearchView {
public:
    static constexpr auto kLayout = "screens/Matchmaking1v1";

    using OpponentSearchView::OpponentSearchView;

    /// For the match after the tutorial: no search and no way back, and an invented opponent after a while.
    void ShowFirstMatch();

private:
    void SeatRealPlayers() override;
};

}  // namespace game::screens
