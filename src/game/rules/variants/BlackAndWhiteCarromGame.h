#pragma once

#include "game/rules/variants/BaseCarromGame.h"

namespace game::rules {

class BlackAndWhiteCarromGame : public BaseCarromGame {
public:
    explicit BlackAndWhiteCarromGame(GameObject& object);

    std::string GetName() const override { return "CARROM"; }

    /// Seconds; the remote configuration replaces it.
    float twoVTwoTurnTime = 0;
};

}  // namespace game::rules
