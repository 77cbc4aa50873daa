/*
 * Declares the pool variant of the carrom rules, which answers the base class's questions about
 * the coin set, the turn and the scoring of a shot.
 */
#pragma once

#include "game/rules/variants/BaseCarromGame.h"

namespace game::rules {

/// Each team pots its own colour. There is no queen.
class DiscPoolCarromGame : public BaseCarromGame {
public:
    explicit DiscPoolCarromGame(GameObject& object);

    std::string GetName() const override { return "POOL DISK"; }
    bool IsPuckSpriteChange() const override { return true; }
    // Without a queen no cover is ever outstanding.
    bool IsKingCoverDone() const override { return true; }

private:
    core::FreeStyleMode GetCoinSet() const override { return core::FreeStyleMode::DISCPOOL; }
    bool IsChangeTurn(const PlayerTeam& team) const override;
    void ApplyRules(const Shooter& shooter) override;
    std::string WriteRecord(RejoinGameData record) const override;
};

}  // namespace game::rules
