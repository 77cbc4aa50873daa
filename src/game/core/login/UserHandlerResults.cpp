/*
 * Books match results, stakes and shot accuracy in the player record that DataManager holds in
 * memory, and sends that record to the backend. A result is first stored as a note, then added to
 * the record, and the note is cleared only when the save succeeds, so a failed save leaves it
 * behind. Changes reach memory at once, and one save can carry several of them.
 */
#include "game/ai/matches/RankCalculator.h"
#include "game/core/EventManager.h"
#include "game/core/configuration/RoomManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/NotedResult.h"
#include "game/core/login/UserHandler.h"
#include "game/core/match/GameManager.h"
#include "game/economy/inventory/InventoryDataConverter.h"
#include "game/services/backend/VavaduZozududManager.h"

namespace game::core {
namespace {

ZaridePlayerData& Record() {
    return DataManager::Instance->zaridePlayerData;
}

int SelectedRoomId() {
    const auto& room = GameManager::Instance->currentSelectedRoom;
    if (!room) throw std::logic_error("A match without a room tier has no result to book");
    return room->roomId;
}

/// After a failure the change is still in memory, and the next save carries it.
void Save(Action onSaved) {
    services::VavaduZozududManager::Instance->SetPlayerData(std::move(onSaved), [](const BackendError& error) {
        Log::Error("OnSetPlayerDataFail: {}", error.description);
    });
}

template <class Value>
void AddRecent(std::vector<Value>& recent, Value value) {
    // The newest value stays at the back, and the oldest leaves once the list exceeds
    // kRecentGames.
    recent.push_back(value);
    if (recent.size() > ZaridePlayerData::kRecentGames) recent.erase(recent.begin());
}

}  // namespace

bool UserHandler::TakeStake(int coins, int gems, Action onUnpaid) {
    // Both balances are checked before either is touched, so a refusal changes nothing. A balance
    // equal to the stake is enough.
    if (Record().coins < coins || Record().gems < gems) return false;
    // Noted first, so that the save below carries it.
    services::VavaduZozududManager::Instance->NoteCharge({coins, gems, std::move(onUnpaid)});
    UpdateCoinsAndGemsData(-coins, -gems, true);
    return true;
}

void UserHandler::UpdateCoinsAndGemsData(int coins, int gems, bool save) {
    // The amounts are differences, which is why TakeStake passes them negated.
    Record().coins += coins;
    Record().gems += gems;
    EventManager::RaiseOnUpdatePlayerData();
    if (save) SaveZarideData();
}

void UserHandler::SaveZarideData() {
    Save({});
}

void UserHandler::NoteResult(bool isWin) {
    NotedResult{isWin, SelectedRoomId(), Record().totalGames}.Store();
}

void UserHandler::AddGameDataToVavaduZozudud(bool isWin) {
    OnAddGameData(isWin, SelectedRoomId());
    ai::RankCalculator::Instance->CalculateRankData();
}

void UserHandler::OnAddGameData(bool isWin, int roomId) {
    Save(Guard([note = Book(isWin, roomId)] { note.Clear(); }));
}

NotedResult UserHandler::Book(bool isWin, int roomId) {
    // Reads totalGames before AddGameData raises it: after 10 booked games, the eleventh result is
    // noted with 10.
    const NotedResult note{isWin, roomId, Record().totalGames};
    note.Store();
    AddGameData(isWin, roomId);
    return note;
}

void UserHandler::AddGameData(bool isWin, int roomId) {
    const auto room = RoomManager::Instance->FindRoom(roomId);
    // Leaves before the first change, so an unknown tier counts neither as a game nor as a loss.
    if (!room) return Log::Error("A result in the unknown tier {} cannot be booked", roomId);
    ZaridePlayerData& record = Record();
    if (!record.gamesPerDay.empty()) ++record.gamesPerDay.back();
    ++record.totalGames;
    // Must follow the increment, because the offer lists are compared with a count that includes
    // this game.
    AddPopUpState();

    const int result = isWin ? 1 : 0;
    record.totalWin += result;
    record.history.push_back(result);
    AddRecent(record.lastPlayedGames, result);
    record.currentWinStreak = isWin ? record.currentWinStreak + 1 : 0;
    // A win takes a streak of 3 to 4 and may raise the best with it; a loss resets the streak to 0
    // and keeps the best.
    record.bestWinStreak = std::max(record.bestWinStreak, record.currentWinStreak);
    record.AddXp(isWin ? room->winXP : room->loseXP);
    // Passes false because OnAddGameData saves the whole booking once afterwards.
    if (isWin) UpdateCoinsAndGemsData(room->GetWinCoins(), 0, false);
}

void UserHandler::AddPopUpState() {
    Preference<std::string>& queue = DataManager::Instance->PackStates;
    // A count that stands in both lists queues the starter pack alone.
    if (std::ranges::count(starterPackShowList, Record().totalGames)) {
        queue = queue.Get() + kStarterPackOffer;
    } else if (std::ranges::count(limitedPackShowList, Record().totalGames)) {
        queue = queue.Get() + kLimitedTimeOffer;
    }
}

void UserHandler::AddShotAccuracyData(float accuracy) {
    // Keeps a running sum, not an average, and does not save by itself.
    Record().overallAccuracy += accuracy;
    AddRecent(Record().lastTenGameAccuracy, accuracy);
}

void UserHandler::SaveDefaultData() {
    Record().inventoryData = DataManager::Instance->initialData.initilInventoryData;
    SaveZarideData();
}

void UserHandler::SaveCurrentData() {
    economy::InventoryDataConverter::Instance->SetInventoryData();
    SaveZarideData();
}

}  // namespace game::core
