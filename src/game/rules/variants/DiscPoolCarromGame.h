#pragma once

#include "game/rules/variants/BaseCarromGame.h"

namespace game::rules {

class DiscPoolCarromGame : public BaseCarromGame {
public:
    explicit DiscPoolCarromGame(GameObject& object);

    std::string GetName() const override { return "POOL DISK"; }
};

}  // namespace game::rules
