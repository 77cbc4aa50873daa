#include "game/ai/matches/RankCalculator.h"
#include "game/challenge/luckyshot/SkillShotManager.h"
#include "game/core/Constants.h"
#include "game/core/EventManager.h"
#include "game/core/Utility.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/NotedResult.h"
#include "game/core/login/UserHandler.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/LoadingPercentage.h"
#include "game/core/views/PopupManager.h"
#include "game/core/views/UIManager.h"
#include "game/economy/free/FreeRewardManager.h"
#include "game/economy/inventory/InventoryDataConverter.h"
#include "game/screens/matchmaking/OpponentSearchView.h"
#include "game/services/backend/APIManager.h"
#include "game/services/backend/VavaduZozududManager.h"
#include "game/services/store/IAPManager.h"
#include "game/services/telemetry/AppsFlyerManager.h"
#include "game/shop/unlocks/NewCardAddAnimation.h"

namespace game::core {
namespace {

using services::AppsFlyerManager;
using services::VavaduZozududManager;

/// After a longer absence the games of earlier days no longer count as recent.
constexpr int kRecentDays = 5;
/// Between attempts to read a newer record that another device saved.
constexpr float kRereadSeconds = 2;

ZaridePlayerData NewRecord(const InitialDataModel& initial) {
    return {.coins = initial.inititalCoins,
            .gems = initial.initialGems,
            .aimAssists = initial.initialAimAssists,
            .gamesPerDay = {0},
            .inventoryData = initial.initilInventoryData,
            .regTime = std::to_string(Utility::GetTime())};
}

/// Gives whether this is the first login of a day.
bool CountNewDays(ZaridePlayerData& record) {
    const auto lastSave = ParseDate(record.lastLoginDate);
    const auto days = lastSave ? (Time::LocalNow() - *lastSave) / std::chrono::days(1) : kRecentDays + 1;
    if (days < 1) return false;
    if (days > kRecentDays) record.gamesPerDay.clear();
    record.gamesPerDay.insert(record.gamesPerDay.end(), std::min<size_t>(days, kRecentDays), 0);
    ++record.activeDays;
    ai::RankCalculator::Instance->CalculateRankData();
    return true;
}

/// A notice shown now would be drawn behind the loading board, or over the match.
bool IsMatchUnderWay() {
    return Scenes::Active().buildIndex == Constants::kGameplaySceneIndex ||
           GameManager::Instance->gameState != GameState::NONE || LoadingPercentage::Shared().gameObject.IsActive();
}

/// A search that the player may still leave is left, so that the stake is chosen again on the record taken up.
void LeaveSearch() {
    if (!UIManager::Instance || GameManager::Instance->gameState != GameState::MATCHMAKING) return;
    UIManager::Instance->OpponentFindingPanel().LeaveSearch();
}

}  // namespace

void UserHandler::Awake() {
    Instance = this;
    VavaduZozududManager::OnRecordOvertaken.Add(this, &UserHandler::TakeUpNewerRecord);
}

void UserHandler::TakeUpNewerRecord() {
    isTakingUpNewerRecord = true;
    RequestRecord();
}

void UserHandler::RequestRecord() {
    VavaduZozududManager::Instance->GetPlayerDataAttachment(Step(&UserHandler::OnGetPlayerDataAttachmentSuccess),
                                                            Step(&UserHandler::OnGetPlayerDataAttachmentFail));
}

void UserHandler::OnGetPlayerDataAttachmentSuccess(const std::string& attachment) {
    auto stored = base::TryFromJson<ZaridePlayerData>(attachment);
    // The inventory kept on this device may hold a change that the record lacks only if this device saved the record
    // last. One that another device saved is newer, its inventory with it, as is one whose save here was refused.
    if (stored && (isTakingUpNewerRecord || stored->deviceId != Utility::GetDeviceUniqueIdentifier())) {
        DataManager::Instance->InventoryString = "";
    }
    if (!stored || !AdoptRecord(std::move(*stored))) return OnErrorOccured("The stored record is unreadable");
    if (!isTakingUpNewerRecord) AppsFlyerManager::LogLoginEvent();

    const auto booked = BookNotedResult();
    const bool isNewDay = CountNewDays(DataManager::Instance->zaridePlayerData);
    const bool isCharged = isTakingUpNewerRecord && ChargeAgain();
    if (!booked && !isNewDay && !isCharged) return OnRecordReady();
    SaveAndCompleteLogin([booked] {
        if (booked) booked->Clear();
    });
}

void UserHandler::OnGetPlayerDataAttachmentFail(const BackendError& error) {
    if (isTakingUpNewerRecord && error.code != BackendError::kNoRecord) {
        // The player plays on meanwhile, and nothing is saved until the read succeeds.
        Log::Error("The newer record cannot be read: {}", error.description);
        Invoke(kRereadSeconds, Guard([this, attempt = loginAttempt] {
                   if (attempt == loginAttempt) RequestRecord();
               }));
        return;
    }
    // Any other failure says nothing about the stored record, which a new one would overwrite.
    if (error.code != BackendError::kNoRecord) return OnRequestFail(error);
    if (!AdoptRecord(NewRecord(DataManager::Instance->initialData))) return OnErrorOccured("Bad starting inventory");
    StartCoroutine(services::APIManager::Instance->RegisterUserDTS());
    AppsFlyerManager::LogRegisterEvent();
    AppsFlyerManager::LogLevelUpEvent(1);
    SaveAndCompleteLogin({});
}

// The refused saves held what the player had paid for a match still being started or played, and the record that
// replaces them has not paid it.
bool UserHandler::ChargeAgain() {
    ZaridePlayerData& record = DataManager::Instance->zaridePlayerData;
    bool isCharged = false;
    for (VavaduZozududManager::Charge& charge : VavaduZozududManager::Instance->TakeUnsavedCharges()) {
        if (record.coins < charge.coins || record.gems < charge.gems) {
            unpaid.push_back(std::move(charge.onUnpaid));
            continue;
        }
        record.coins -= charge.coins;
        record.gems -= charge.gems;
        VavaduZozududManager::Instance->NoteCharge(std::move(charge));
        isCharged = true;
    }
    return isCharged;
}

bool UserHandler::AdoptRecord(ZaridePlayerData record) {
    if (!economy::InventoryDataConverter::Instance->ConvertInventory(record.inventoryData)) return false;
    record.deviceId = Utility::GetDeviceUniqueIdentifier();
    DataManager::Instance->zaridePlayerData = std::move(record);
    VavaduZozududManager::Instance->AllowSaves();

    economy::FreeRewardManager::Instance->OnZarideDataFetched();

    challenge::SkillShotManager::Instance->OnPlayerDataAquired(DataManager::Instance->zaridePlayerData);
    return true;
}

std::optional<NotedResult> UserHandler::BookNotedResult() {
    const auto noted = NotedResult::Load();
    if (!noted) return std::nullopt;
    DataManager& data = *DataManager::Instance;
    if (data.zaridePlayerData.totalGames > noted->gamesBefore) {
        noted->Clear();
        return std::nullopt;
    }
    // The match is over, and an attempt to rejoin it would book it once more.
    data.RoomName = "";
    data.OnlineAIGameData = "";
    return Book(noted->isWin, noted->roomId);
}

void UserHandler::SaveAndCompleteLogin(Action onSaved) {
    const auto complete = Guard([this, onSaved, attempt = loginAttempt] {
        Call(onSaved);
        if (attempt == loginAttempt) OnRecordReady();
    });
    VavaduZozududManager::Instance->SetPlayerData(complete, Step(&UserHandler::OnLoginSaveFail));
}

void UserHandler::OnLoginSaveFail(const BackendError& error) {
    // The newer record is being read already.
    if (error.code == BackendError::kRecordChanged) return;
    // Mid-session the change stays in memory, and the next save carries it.
    if (isTakingUpNewerRecord) return OnRecordReady();
    OnRequestFail(error);
}

void UserHandler::OnRecordReady() {
    if (!std::exchange(isTakingUpNewerRecord, false)) return OnZarideLoginComplete();
    if (DataManager::Instance->playerData._id.empty()) {
        OnZarideLoginComplete();
        return ShowMessage("Progress From Another Device", "Your progress was saved on another device");
    }
    // Mid-session the views stay as they are, and each that shows the record is told: the purse, and the strikers and
    // pucks owned. The chests follow the inventory by themselves.
    EventManager::RaiseOnUpdatePlayerData();
    EventManager::RaiseOnStrikerPanelUpdate();
    EventManager::RaiseOnPucksPanelUpdate();
    // A card that this device bought on the refused record is no longer the player's.
    if (UIManager::Instance && UIManager::Instance->panelNewCardAddAnimation) {
        UIManager::Instance->panelNewCardAddAnimation->Cancel();
    }
    for (const Action& callOff : std::exchange(unpaid, {})) Call(callOff);
    LeaveSearch();
    if (IsMatchUnderWay()) {
        isNoticeHeld = true;
        return;
    }
    ShowProgressNotice();
}

void UserHandler::ShowHeldNotice() {
    if (std::exchange(isNoticeHeld, false)) return ShowProgressNotice();
    if (std::exchange(isShortOfCoins, false))
        ShowMessage("Not Enough Coins", "The match did not start for lack of coins");
}

void UserHandler::OnMatchCalledOff() {
    isShortOfCoins = true;
}

// The purchases whose goods were in the refused save are granted again on this record once the player has read this,
// since each grant says so in the same box. Should another message take its place, the next login grants them.
void UserHandler::ShowProgressNotice() {
    isNoticeHeld = false;
    ShowMessage("Progress From Another Device", "Your progress was saved on another device", [this] {
        if (!std::exchange(isShortOfCoins, false)) return services::IAPManager::Instance->OnLoginComplete();
        ShowMessage("Not Enough Coins", "The match did not start for lack of coins",
                    [] { services::IAPManager::Instance->OnLoginComplete(); });
    });
}

}  // namespace game::core
