#pragma once

#include "game/ai/matches/RankData.h"

namespace game::core {
struct ZaridePlayerData;
}

namespace game::ai {

/// Turns the player's record into a rank, and the rank into a matchmaking window and an opponent's strength.
class RankCalculator final : public Component {
public:
    static inline Ref<RankCalculator> Instance;

    explicit RankCalculator(GameObject& object);

    void CalculateRankData();

    RankData rankData;

    int totalNumberOfGames = 0;
    int gameWinPercentage = 0;
    float gamesPerDay = 0;
    int totalNumberOfGamesPlayedIn5Days = 0;
    /// Recent activity against the player's average.
    float factorForLast5DaysGame = 0;
    float numberOfGamesPlayedFactor = 0;
    /// The rank before the bonus for activity.
    int newAlgoRank = 0;
    int finalRank = 0;
    int minRank = 0;
    int maxRank = 500;
    /// The strength of computer opponents, from 0.
    int botOpponentValue = 0;

private:
    void Awake() override { Instance = this; }

    void CalculateRank(const core::ZaridePlayerData& record);
    int GetMultiPlierForRank() const;
    int GetBeginnersOpponent() const;
    void CalculateMinAndMaxOffset(int recentWins);
    void CalculateRankForBot(int rankForCalculate);
};

}  // namespace game::ai
