#pragma once

#include "game/rules/variants/BaseCarromGame.h"
#include "game/rules/variants/FreeStyleSettings.h"

namespace game::rules {

/// Any coin scores for whoever pots it, and the first team to reach the target wins.
class FreeStyleCarromGame : public BaseCarromGame {
public:
    explicit FreeStyleCarromGame(GameObject& object);

    std::string GetName() const override { return "FREE STYLE"; }
    bool IsKingCoverDone() const override;
    void ShowPlayerCoinTypeFeedback(int coinIndex) override;
    void Init(BaseGameMode* controller) override;

    void SelectFreeStyleMode(core::FreeStyleMode mode) { freeStyleMode = mode; }
    /// Sets the target for the mode and the match's coin count.
    void OnModeSelect();
    int GetPuckPoints(core::CoinType type) const;

    core::FreeStyleMode freeStyleMode = core::FreeStyleMode::BLACK_AND_WHITE;
    int totalPoints = 0;

private:
    core::FreeStyleMode GetCoinSet() const override { return freeStyleMode; }
    bool IsChangeTurn(const PlayerTeam& team) const override;
    void ApplyRules(const Shooter& shooter) override;
    PlayerTeam* FindWinner(PlayerTeam& shootingTeam) const override;
    bool IsQueenHintDue(const PlayerTeam& team) const override;
    void OnKingCoverDone(const Shooter& shooter) override;
    std::string WriteRecord(RejoinGameData record) const override;
    bool ReadRecord(const GameData& data) override;

    bool CheckForKingFoul() const;
    void RulesForFoul(const Shooter& shooter);
    void RulesForKingPocketed(const Shooter& shooter);

    const FreeStyleSettings settings;
};

}  // namespace game::rules
