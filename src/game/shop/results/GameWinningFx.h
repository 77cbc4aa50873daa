#pragma once

#include <span>

#include "game/Game.h"
#include "game/core/Enums.h"

namespace game::rules {
class PlayerTeam;
}

namespace game::screens {
class BaseGameOverType;
}

namespace game::shop {

/// Puts the teams on the result panel of the game type, and drops the crown onto the winners.
class GameWinningFx : public Component {
public:
    /// The local player's team first.
    using Teams = std::span<const Ref<const rules::PlayerTeam>>;

    GameWinningFx(GameObject& object, screens::BaseGameOverType& onevOneHolder,
                  screens::BaseGameOverType& twovTwoHolder);

    /// Picks the panel and returns it. Without a game type nothing changes.
    screens::BaseGameOverType* Init(core::GameType gameType);
    void SetData(Teams teams);
    void SetXPLevels(Teams teams);
    void ShowView(const rules::PlayerTeam* winnerTeam);

private:
    Routine DropCrown(Widget crown);

    Ref<screens::BaseGameOverType> onevOneHolder;
    Ref<screens::BaseGameOverType> twovTwoHolder;
    Ref<screens::BaseGameOverType> holder;
};

}  // namespace game::shop
