#include "game/core/debug/TempPlayerData.h"

#include "game/core/data/DataManager.h"

namespace game::core {

void TempPlayerData::OnEnable() {
    Show("textPlayerName", DataManager::Instance->playerData.playerName());
    // TODO(ai): Show RankCalculator's figures in textTotalNumberOfGames, textGameWinPercentage, textGamesPerDay,
    // textTotalNumberOfGamesPlayedIn5Days, textFactorForLast5DaysGame, textNumberOfGamesPlayedFactor, textNewAlgoRank,
    // textfinalRank, and "minRank : maxRank" in textOffset.
}

}  // namespace game::core
