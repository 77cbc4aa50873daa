/*
 * Loads the stored statistics into input fields when enabled, and on the save button checks them,
 * writes them into the shared player record and sends that to the backend. The process view covers
 * the wait, and both outcomes must hide it again. Only a successful save recalculates the rank.
 */
#include "game/core/debug/TempSetPlayerData.h"

#include "game/ai/matches/RankCalculator.h"
#include "game/core/Utility.h"
#include "game/core/data/DataManager.h"
#include "game/core/views/CommonUIManager.h"
#include "game/core/views/ProcessView.h"
#include "game/services/backend/VavaduZozududManager.h"

namespace game::core {
namespace {

// Text that is not a number becomes -1, so the caller can refuse it with the same test as a
// negative entry.
int NumberIn(const InputField& field) {
    return base::ParseNumber<int>(field.GetText()).value_or(-1);
}

void OnSaved() {
    CommonUIManager::Instance->processView->HideView();
    ai::RankCalculator::Instance->CalculateRankData();
}

void OnSaveFailed(const BackendError& error) {
    CommonUIManager::Instance->processView->HideView();
    Log::Error("OnSetPlayerDataFail: {}", error.description);
}

}  // namespace

TempSetPlayerData::TempSetPlayerData(GameObject& object) : Component(object) {
    Button(Find("buttonSaveStatistics")).OnClick(this, &TempSetPlayerData::OnSaveData);
}

void TempSetPlayerData::OnEnable() {
    const ZaridePlayerData& record = DataManager::Instance->zaridePlayerData;
    inputTotalGames.SetText(std::to_string(record.totalGames));
    // The record keeps lists here, but the field edits only their sum: 3, 0, 4, 2 and 3 games show
    // as 12.
    inputTotalGamesForLastFiveDays.SetText(std::to_string(Utility::GetSumOfElements(record.gamesPerDay)));
    inputTotalWin.SetText(std::to_string(record.totalWin));
    inputTotalActiveDays.SetText(std::to_string(record.activeDays));
    inputTotalLastTenGamesWin.SetText(std::to_string(Utility::GetSumOfElements(record.lastPlayedGames)));
}

void TempSetPlayerData::OnSaveData() {
    const int games = NumberIn(inputTotalGames);
    const int recentGames = NumberIn(inputTotalGamesForLastFiveDays);
    const int wins = NumberIn(inputTotalWin);
    const int activeDays = NumberIn(inputTotalActiveDays);
    const int recentWins = NumberIn(inputTotalLastTenGamesWin);
    // The smallest of the five decides, so one bad field drops the whole edit before the record is
    // touched or the process view appears.
    if (std::min({games, recentGames, wins, activeDays, recentWins}) < 0) return;
    // There cannot be more recent wins than the recent games that the record covers.
    if (std::cmp_greater(recentWins, ZaridePlayerData::kRecentGames)) return;

    CommonUIManager::Instance->processView->ShowView();
    ZaridePlayerData& record = DataManager::Instance->zaridePlayerData;
    record.totalGames = games;
    record.totalWin = wins;
    // The total goes in as a single entry, which keeps the sum but not the split: 12 reads back as
    // 12.
    record.gamesPerDay = {recentGames};
    record.activeDays = activeDays;
    record.lastPlayedGames = {recentWins};
    // The call is given only the callbacks, so the record must hold the new figures by now.
    services::VavaduZozududManager::Instance->SetPlayerData(OnSaved, OnSaveFailed);
}

}  // namespace game::core
