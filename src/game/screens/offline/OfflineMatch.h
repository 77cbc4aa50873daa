#pragma once

#include "game/ai/matches/OfflineAIGameMode.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/BaseView.h"
#include "game/rules/modes/OfflineGameMode.h"

namespace game::screens {

/// Closes the picker and sets up what every match without a network shares.
inline core::GameManager& PrepareOfflineMatch(core::BaseView& picker) {
    auto& game = *core::GameManager::Instance;
    picker.HideView();
    game.isOfflineGame = true;
    game.offlineGameMode->attemptType = rules::AttemptType::NEW;
    game.gameType = core::GameType::OneVsOne;
    return game;
}

/// The same, against the computer at a difficulty from 0 to 2.
inline core::GameManager& PrepareComputerMatch(core::BaseView& picker, int difficulty) {
    core::GameManager& game = PrepareOfflineMatch(picker);
    game.offlineAIGameMode->SetAIBehaviourDifficultyProfileForOfflineComputerAI(
        static_cast<ai::BehaviourProfileMode>(difficulty));
    return game;
}

}  // namespace game::screens
