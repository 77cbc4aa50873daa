/*
 * Runs two cool-downs on the server's clock, one for the free coins and one for the whole cycle,
 * and pays out what is collected. The start times are kept as text for the player's record and as
 * parsed dates for the arithmetic; the claim counters are mirrored between DataManager and this
 * class. Restoring a record and collecting a reward both go through CheckFreeCoins and
 * CheckOverAll, which hook up the tick handlers. A handler reports the time left until there is
 * none, then updates the state and unhooks itself.
 */
#include "game/economy/free/FreeRewardManager.h"

#include <algorithm>

#include "game/core/EventManager.h"
#include "game/core/Utility.h"
#include "game/core/configuration/BuiltInRecord.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/text/LocalizationManager.h"
#include "game/core/views/PopupManager.h"
#include "game/core/views/UIManager.h"
#include "game/economy/chests/ChestManager.h"
#include "game/economy/inventory/InventoryDataConverter.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/screens/menu/TopbarView.h"
#include "game/services/telemetry/FlurryManager.h"
#include "game/shop/free/DailyRewardView.h"
#include "game/shop/rewards/CoinLerpAnimation.h"

namespace game::economy {
namespace {

using core::DataManager;
using core::EventManager;

/// How long the top bar counts up to the new balance.
constexpr float kCountSeconds = 1.0f;

/// The free-rewards popup, while it shows.
shop::DailyRewardView* Popup() {
    // A popup that exists but is inactive counts as none. Rewards are then still paid, just
    // without their animation.
    const core::UIManager* menu = core::UIManager::Instance;
    if (!menu || !menu->panelDailyRewardView || !menu->panelDailyRewardView->gameObject.IsActive()) return nullptr;
    return menu->panelDailyRewardView;
}

DateTime Now() {
    return DataManager::Instance->serverDateTime;
}

/// Rolls the top bar's counter, when the menu shows one.
void CountUp(bool isGems, int from, int to) {
    const core::UIManager* menu = core::UIManager::Instance;
    if (!menu || !menu->panelTopbarView) return;
    const screens::TopbarView& topbar = *menu->panelTopbarView;
    shop::CoinLerpAnimation* counter = isGems ? topbar.textGemsLerpAnimation : topbar.textCoinLerpAnimation;
    if (!counter) return;
    counter->SetNumbers(from, to, kCountSeconds);
    counter->StartAnimation();
}

void Give(bool isGems, int amount) {
    const core::ZaridePlayerData& record = DataManager::Instance->zaridePlayerData;
    // Read before the update, because `record` refers to the live balance. With 100 coins and a
    // gift of 50 the counter rolls from 100 to 150.
    const int before = isGems ? record.gems : record.coins;
    core::UserHandler::Instance->UpdateCoinsAndGemsData(isGems ? 0 : amount, isGems ? amount : 0, true);
    CountUp(isGems, before, before + amount);
}

}  // namespace

FreeRewardManager::FreeRewardManager(GameObject& object)
    : Component(object), freeRewardData(core::BuiltInRecord<FreeRewardData>("freeReward")) {}

std::int64_t FreeRewardManager::RemainingSeconds(const std::optional<DateTime>& start, int minutes) const {
    // No start reads as a cool-down that is over. Otherwise a start at 10:00 with 30 minutes gives
    // 1200 at 10:10, and a negative number after 10:30.
    if (!start) return 0;
    return (*start + std::chrono::minutes(minutes) - Now()).count();
}

void FreeRewardManager::OnZarideDataFetched() {
    // The record may be another player's than the last one restored, so nothing of that one's times stays.
    EventManager::onTimeTick.Remove(this, &FreeRewardManager::OnFreeCoinsTick);
    EventManager::onTimeTick.Remove(this, &FreeRewardManager::OnLadderTick);
    isFreeCoinsAvailable = false;
    freeCoinsTapDateTime.reset();
    overAllTapDateTime.reset();
    freeCoinsTapTime.clear();
    overAllTapTime.clear();
    const std::string& text = DataManager::Instance->zaridePlayerData.freeRewardTimeData;
    if (text.empty()) {
        // Set before the reset, which would otherwise treat the coins as still cooling down.
        isFreeCoinsAvailable = true;
        return ResetWatchAdsStatus();
    }
    const size_t separator = text.find(TIME_SEPERATOR);
    // The coins come first: if the cycle turns out to be over, CheckOverAll frees them again. In
    // the reverse order an old coin cool-down would outlive its cycle.
    CheckFreeCoins(text.substr(0, separator));
    // Text without a separator is taken as the coins' start alone, and the blank cycle start leads
    // to a reset.
    CheckOverAll(separator == std::string::npos ? std::string() : text.substr(separator + 1));
}

void FreeRewardManager::CheckFreeCoins(const std::string& start) {
    freeCoinsTapDateTime = ParseDate(start);
    // A start that does not parse leaves no time, so the coins become available. The counters are
    // not loaded on this path; when restoring, CheckOverAll sees to them.
    if (RemainingSeconds(freeCoinsTapDateTime, freeRewardData.freeCoinsCycleResetTime) <= 0) {
        isFreeCoinsAvailable = true;
        return;
    }
    // Removing first keeps the handler hooked once, however often this runs.
    EventManager::onTimeTick.Remove(this, &FreeRewardManager::OnFreeCoinsTick);
    EventManager::onTimeTick.Add(this, &FreeRewardManager::OnFreeCoinsTick);
    freeCoinsTapTime = start;
    isFreeCoinsAvailable = false;
    LoadCounters(false);
}

// `start` may be overAllTapTime itself, so that member must not be cleared before `start` has been
// parsed and copied.
void FreeRewardManager::CheckOverAll(const std::string& start) {
    overAllTapDateTime = ParseDate(start);
    if (RemainingSeconds(overAllTapDateTime, freeRewardData.adRewardCycleResetTime) <= 0) return ResetWatchAdsStatus();
    EventManager::onTimeTick.Remove(this, &FreeRewardManager::OnLadderTick);
    EventManager::onTimeTick.Add(this, &FreeRewardManager::OnLadderTick);
    overAllTapTime = start;
    LoadCounters(true);
}

// Overwrites the local counters with DataManager's, so a new count must be written there before
// this runs, or it is lost.
void FreeRewardManager::LoadCounters(bool both) {
    const DataManager& data = *DataManager::Instance;
    currentFreeRewardClaimStatus = data.CurrentFreeRewardClaimStatus;
    if (both) currentAdRewardClaimStatus = data.CurrentAdRewardClaimStatus;
    UpdateFreeCoinsAmount();
}

void FreeRewardManager::UpdateFreeCoinsAmount() {
    // With a base of 100 and an increment of 20, the third collection has a status of 2 and gives
    // 140.
    freeCoinsAmountToGive = freeRewardData.numberOfFreeCoinsToGive +
                            currentFreeRewardClaimStatus * freeRewardData.incerementalAmountOfFreeCoins;
}

// Ends the whole cycle, which also cuts short a running coin cool-down. A coin tick handler that
// is still hooked finds no start at its next tick and removes itself.
void FreeRewardManager::ResetWatchAdsStatus() {
    if (!isFreeCoinsAvailable) {
        isFreeCoinsAvailable = true;
        freeCoinsTapDateTime.reset();
        freeCoinsTapTime.clear();
        SetTimeString();
    }
    DataManager& data = *DataManager::Instance;
    // Both copies are cleared, since LoadCounters would otherwise bring the old counts back.
    currentFreeRewardClaimStatus = 0;
    currentAdRewardClaimStatus = 0;
    data.CurrentFreeRewardClaimStatus = 0;
    data.CurrentAdRewardClaimStatus = 0;
    UpdateFreeCoinsAmount();
    overAllTapDateTime.reset();
    overAllTapTime.clear();
    SetTimeString();
}

// With neither time running this leaves the separator alone, not an empty text. Restoring that
// splits into two blank starts and ends in the same reset.
void FreeRewardManager::SetTimeString() const {
    DataManager::Instance->zaridePlayerData.freeRewardTimeData =
        fmt::format("{}{}{}", freeCoinsTapTime, TIME_SEPERATOR, overAllTapTime);
}

// Records the start but hooks up no tick; the callers follow with CheckOverAll for that.
void FreeRewardManager::StartOverAllCycle() {
    overAllTapTime = FormatDate(Now());
    overAllTapDateTime = Now();
    SetTimeString();
}

void FreeRewardManager::OnFreeCoinsRewardSuccessfull() {
    if (!isFreeCoinsAvailable) return;
    const bool cycleOver = RemainingSeconds(overAllTapDateTime, freeRewardData.adRewardCycleResetTime) <= 0;
    // The ladder may have begun the cycle already. Its start then stays, so collecting coins does
    // not prolong it.
    if (currentFreeRewardClaimStatus == 0 && cycleOver) {
        StartOverAllCycle();
        CheckOverAll(overAllTapTime);
    }
    if (shop::DailyRewardView* view = Popup()) view->PlayFreeCoinsFlight();
    // Copied now, because the amount moves on to the next collection's before the last animation
    // needs this one's.
    const int amount = freeCoinsAmountToGive;
    isFreeCoinsAvailable = false;
    freeCoinsTapTime = FormatDate(Now());
    freeCoinsTapDateTime = Now();
    SetTimeString();
    CheckFreeCoins(freeCoinsTapTime);
    Give(false, amount);
    services::FlurryManager::LogEvent("Free_Reward", {{"reward_type", fmt::format("Free_Coins_{}", amount)}});
    // Must follow CheckFreeCoins, which reloads the counter from DataManager. The increment goes
    // to both copies at once.
    DataManager::Instance->CurrentFreeRewardClaimStatus = ++currentFreeRewardClaimStatus;
    UpdateFreeCoinsAmount();
    onUpdateUI.Raise();
    if (shop::DailyRewardView* view = Popup()) view->StartScaleUpAnimation(amount);
}

void FreeRewardManager::OnAdsRewardSuccessfull(int index) {
    const std::vector<AdRewardData>& ladder = GetMyRewardData().rewards;
    // The panel offers only the next step; a late answer for another would break the order.
    if (index != currentAdRewardClaimStatus || index >= static_cast<int>(ladder.size())) {
        Log::Warning("Ladder step {} is not the next, which is {}", index, currentAdRewardClaimStatus);
        return;
    }
    const AdRewardData reward = ladder[static_cast<size_t>(index)];
    // A cycle begun by the free coins keeps its start; a new one begins just when none is running.
    if (currentAdRewardClaimStatus == 0 &&
        RemainingSeconds(overAllTapDateTime, freeRewardData.adRewardCycleResetTime) <= 0)
        StartOverAllCycle();
    // Logged before the increment, so the first step is reported as Free_Ad_0.
    services::FlurryManager::LogEvent("Free_Reward",
                                      {{"reward_type", fmt::format("Free_Ad_{}", currentAdRewardClaimStatus)}});
    // DataManager's copy has to be raised before CheckOverAll, which loads the counters from it.
    DataManager::Instance->CurrentAdRewardClaimStatus = ++currentAdRewardClaimStatus;
    CheckOverAll(overAllTapTime);
    if (shop::DailyRewardView* view = Popup()) view->PlayLadderFlight(index, reward.typeOfReward);
    if (reward.IsKey()) {
        GiveKey(reward.typeOfReward);
    } else {
        // Keys have been dealt with above, so a reward that is not gems is coins here.
        Give(reward.typeOfReward == FreeRewardType::GEMS, reward.amountOfReward);
    }
    onUpdateUI.Raise();
}

void FreeRewardManager::GiveKey(FreeRewardType type) const {
    // Depends on both enums listing the keys in the same order: SILVER_KEY is 3 and BRONZE_KEY 2,
    // which gives the second key type.
    const auto keyType =
        static_cast<core::KeyType>(static_cast<int>(type) - static_cast<int>(FreeRewardType::BRONZE_KEY));
    ChestManager& chests = *ChestManager::Instance;
    // When no room can be drawn, the key is for room 0.
    const Key key{keyType, chests.keyRewardData.DrawRoom(keyType).value_or(0)};
    // Flagged before the chest update is raised, so that its listeners find the flag set.
    chests.GetChest(keyType).isChestUpdated = true;
    // The key enters the inventory before the converter runs, and saving comes after both, so the
    // save does not miss it.
    InventoryManager::Instance->AddKey(key);
    InventoryDataConverter::Instance->SetInventoryData();
    Chest::RaiseOnChestUpdate();
    core::UserHandler::Instance->SaveZarideData();
    core::PopupManager::Instance->popupSingleButton->ShowView(
        core::LocalizationManager::GetTranslation("You Got !"),
        fmt::format("<size=35>1</size>\n{}", core::LocalizationManager::GetTranslation("Key")));
}

const WatchAdRewardData& FreeRewardManager::GetMyRewardData() const {
    const std::vector<WatchAdRewardData>& ladders = freeRewardData.watchAdRewardDatas;
    const int level = DataManager::Instance->zaridePlayerData.xpLevel;
    // Both ends of a range belong to it. With ladders for 1 to 5 and 6 to 10, level 6 gets the
    // second, and so does level 12, which matches none. The list must not be empty, or back() has
    // nothing to refer to.
    const auto ladder =
        std::ranges::find_if(ladders, [&](const auto& data) { return data.xp1 <= level && level <= data.xp2; });
    return ladder == ladders.end() ? ladders.back() : *ladder;
}

bool FreeRewardManager::IsAnyRewardAvailable() const {
    // The counter is also the index of the next step: on a ladder of four, 3 leaves one step and 4
    // leaves none.
    return isFreeCoinsAvailable || currentAdRewardClaimStatus < static_cast<int>(GetMyRewardData().rewards.size());
}

std::string FreeRewardManager::FreeCoinsTimeLeft() const {
    // Clamped because the time can run out shortly before the tick that ends the cool-down.
    return core::Utility::GetTime(
        std::max<std::int64_t>(0, RemainingSeconds(freeCoinsTapDateTime, freeRewardData.freeCoinsCycleResetTime)));
}

std::string FreeRewardManager::LadderTimeLeft() const {
    return core::Utility::GetTime(
        std::max<std::int64_t>(0, RemainingSeconds(overAllTapDateTime, freeRewardData.adRewardCycleResetTime)));
}

void FreeRewardManager::OnFreeCoinsTick(int /*seconds*/) {
    const std::int64_t left = RemainingSeconds(freeCoinsTapDateTime, freeRewardData.freeCoinsCycleResetTime);
    if (left > 0) return onFreeCoinsTimeChange.Raise(core::Utility::GetTime(left));
    // Set before the event, so that views redraw with the coins available. The start text stays as
    // it is, and a later restore finds it expired again.
    isFreeCoinsAvailable = true;
    onUpdateUI.Raise();
    EventManager::onTimeTick.Remove(this, &FreeRewardManager::OnFreeCoinsTick);
}

void FreeRewardManager::OnLadderTick(int /*seconds*/) {
    const std::int64_t left = RemainingSeconds(overAllTapDateTime, freeRewardData.adRewardCycleResetTime);
    if (left > 0) return onAdsRewardsTimeChange.Raise(core::Utility::GetTime(left));
    // Resetting first lets the listeners of onUpdateUI see the ladder at its first step and the
    // coins at their base amount.
    ResetWatchAdsStatus();
    onUpdateUI.Raise();
    EventManager::onTimeTick.Remove(this, &FreeRewardManager::OnLadderTick);
}

}  // namespace game::economy
