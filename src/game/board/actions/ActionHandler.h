#pragma once

#include "game/board/actions/BaseAction.h"

namespace game::board {

class StrikerAimAction;
class StrikerPowerAction;

/// Takes a seat through its turn: idle, aiming, waiting for the board to rest, and idle again.
class ActionHandler final : public Component {
public:
    ActionHandler(GameObject& object, StrikerAimAction& aim, StrikerPowerAction& power);

    void Init(rules::BasePlayer& seat);
    /// Deactivates the current action first. Does nothing when `action` is absent or already current.
    void ActivateAction(BaseAction* action);

    Ref<NullAction> nullAction;
    Ref<StrikerAimAction> strikerAimAction;
    Ref<StrikerPowerAction> strikerPowerAction;
    Ref<BaseAction> currentAction;
    Ref<rules::BasePlayer> player;
};

}  // namespace game::board
