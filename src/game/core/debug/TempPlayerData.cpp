/*
 * Copies the player's name and the rank calculator's present figures into the panel's texts
 * whenever the component is enabled. It calculates nothing itself and does not follow later
 * changes, so figures worked out while it is open appear only when it is next enabled.
 */
#include "game/core/debug/TempPlayerData.h"

#include "game/ai/matches/RankCalculator.h"
#include "game/core/data/DataManager.h"

namespace game::core {

void TempPlayerData::OnEnable() {
    Show("textPlayerName", DataManager::Instance->playerData.playerName());
    const ai::RankCalculator& rank = *ai::RankCalculator::Instance;
    Show("textTotalNumberOfGames", rank.totalNumberOfGames);
    Show("textGameWinPercentage", rank.gameWinPercentage);
    Show("textGamesPerDay", rank.gamesPerDay);
    Show("textTotalNumberOfGamesPlayedIn5Days", rank.totalNumberOfGamesPlayedIn5Days);
    Show("textFactorForLast5DaysGame", rank.factorForLast5DaysGame);
    Show("textNumberOfGamesPlayedFactor", rank.numberOfGamesPlayedFactor);
    Show("textNewAlgoRank", rank.newAlgoRank);
    Show("textfinalRank", rank.finalRank);
    // Both bounds share one text, so 3 and 8 show as "3 : 8".
    Show("textOffset", fmt::format("{} : {}", rank.minRank, rank.maxRank));
}

}  // namespace game::core
