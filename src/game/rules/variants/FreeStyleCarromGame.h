#pragma once

#include "game/rules/variants/BaseCarromGame.h"

namespace game::rules {

class FreeStyleCarromGame : public BaseCarromGame {
public:
    explicit FreeStyleCarromGame(GameObject& object);

    std::string GetName() const override { return "FREE STYLE"; }

    void SelectFreeStyleMode(core::FreeStyleMode mode) { freeStyleMode = mode; }
    /// Sets the target for the mode and the match's coin count.
    void OnModeSelect();
    int GetPuckPoints(core::CoinType type) const;

    core::FreeStyleMode freeStyleMode = core::FreeStyleMode::BLACK_AND_WHITE;
    int totalPoints = 0;
};

}  // namespace game::rules
