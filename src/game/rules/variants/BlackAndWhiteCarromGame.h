#pragma once

#include "game/rules/variants/BaseCarromGame.h"

namespace game::rules {

/// Each team pots its own colour, and nobody may finish before the queen has been potted and covered.
class BlackAndWhiteCarromGame : public BaseCarromGame {
public:
    explicit BlackAndWhiteCarromGame(GameObject& object);

    std::string GetName() const override { return "CARROM"; }
    bool IsPuckSpriteChange() const override;
    int GetCoinCount(const PlayerTeam* team) const override;

    /// Seconds; the remote configuration replaces it.
    float twoVTwoTurnTime;

private:
    core::FreeStyleMode GetCoinSet() const override { return core::FreeStyleMode::BLACK_AND_WHITE; }
    bool IsChangeTurn(const PlayerTeam& team) const override;
    void ApplyRules(const Shooter& shooter) override;
    bool IsQueenHintDue(const PlayerTeam& team) const override;

    void RulesForStrikerPocketed(const Shooter& shooter);
    void RulesForKingPocketed(const Shooter& shooter);
};

}  // namespace game::rules
