#pragma once

#include "game/screens/matchmaking/OpponentSearchView.h"

namespace game::screens {

/// The search for two against two.
class FindingOpponentAnimationFx2v2 : public OpponentSearchView {
public:
    static constexpr auto kLayout = "screens/Matchmaking2v2";

    using OpponentSearchView::OpponentSearchView;

private:
    void SeatRealPlayers() override;
    bool CanStartFakeGame() const override;
};

}  // namespace game::screens
