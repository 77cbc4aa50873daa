/*
 * Creates the chests and runs the timed window in which opening with keys grows dearer. The first
 * opening with keys starts the window, and later ones raise the requirement without restarting it.
 * While it runs, each time tick publishes the time left, until `ResetChest` puts the requirement
 * back to one key. `SetChestData` resumes a window from a stored start time, or ends it if the
 * time has run out.
 */
#include "game/economy/chests/ChestManager.h"

#include "game/core/EventManager.h"
#include "game/core/Utility.h"
#include "game/core/configuration/BuiltInRecord.h"
#include "game/core/data/DataManager.h"
#include "game/economy/catalogue/StrikerAndPucksManager.h"
#include "game/economy/chests/ChestServerData.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/screens/menu/HomeView.h"

namespace game::economy {
namespace {

using core::DataManager;
using screens::HomeView;

struct ChestSettings {
    core::ChestType chestType{};
    core::KeyType keyTypeRequired{};
    std::string chestDescription;
};
BOOST_DESCRIBE_STRUCT(ChestSettings, (), (chestType, keyTypeRequired, chestDescription))

struct Settings {
    int maxNumberOfKeys = 1;
    std::vector<ChestSettings> chests;
};
BOOST_DESCRIBE_STRUCT(Settings, (), (maxNumberOfKeys, chests))

template <class Type>
Chest& FindChest(const std::vector<Ref<Chest>>& chests, const Type Chest::*field, Type type) {
    // Takes the first match and skips empty references. The field is passed as a member pointer,
    // so one search serves both chest types and key types.
    for (Chest* chest : chests) {
        if (chest && chest->*field == type) return *chest;
    }
    throw std::out_of_range("No such chest");
}

}  // namespace

ChestManager::ChestManager(GameObject& object)
    : Component(object), keyRewardData(core::BuiltInRecord<KeyRewardData>("KeyRewardData")) {
    const auto settings = core::Utility::LoadSettings<Settings>("chests");
    maxNumberOfKeys = settings.maxNumberOfKeys;
    for (const auto& [chestType, keyType, description] : settings.chests)
        chests.emplace_back(object.Spawn<Chest>(chestType, keyType, description));
    // Comes after the loop, so the chests exist when the record is given this manager.
    core::BuiltInRecord<ChestServerData>("chestServerData").SetChestServerData(*this);
}

void ChestManager::Start() {
    // Needs the other manager's `Instance`, which is set in its `Awake`, so it is not done in the
    // constructor.
    StrikerAndPucksManager::Instance->SetStrikerAndPuckChestData(keyRewardData);
}

Chest& ChestManager::GetChest(core::ChestType chestType) const {
    return FindChest(chests, &Chest::chestType, chestType);
}

Chest& ChestManager::GetChest(core::KeyType keyType) const {
    return FindChest(chests, &Chest::keyTypeRequired, keyType);
}

bool ChestManager::IsAnyChestAvailable() const {
    return std::ranges::any_of(chests, [](const Chest* chest) { return chest->IsChestClaimable(); });
}

// The stored requirement counts only while the window runs; otherwise `EndWindow` sets it to 1.
void ChestManager::SetChestData(const std::string& time, int requirement) {
    chestTapDateTime = ParseDate(time);
    if (IsTimerOn()) {
        numberOfKeyRequiredToOpen = requirement;
        RunWindow(time);
    } else {
        EndWindow();
    }
}

void ChestManager::OnOpenedWithKeys() {
    // With a multiplier of 2 and a maximum of 4, successive openings need 1, 2, 4 and then 4 keys
    // again.
    if (numberOfKeyRequiredToOpen < maxNumberOfKeys) numberOfKeyRequiredToOpen *= keyMultiplier;
    // `RunWindow` clears this flag, so the lines below run once per window and its end does not
    // move with later openings.
    if (!isChestOpenedForFirstTimeAfterReset) return;
    HomeView::isCallOnEnable = true;
    chestTapDateTime = DataManager::Instance->serverDateTime;
    RunWindow(FormatDate(*chestTapDateTime));
    HomeView::ShowTimerPanelAnim(true);
}

// A window of 30 minutes begun at 10:00 has 20 minutes left at 10:10. The result is negative once
// the end has passed, and 0 when no start is known.
double ChestManager::GetRemainingSeconds() const {
    if (!chestTapDateTime) return 0;
    const DateTime end = *chestTapDateTime + std::chrono::minutes(numberOfMinutesToReset);
    return static_cast<double>((end - DataManager::Instance->serverDateTime).count());
}

void ChestManager::RunWindow(const std::string& startTime) {
    isChestOpenedForFirstTimeAfterReset = false;
    InventoryManager::Instance->chestInventoryInfo.firstOpenedChestTime = startTime;
    // Removing first keeps a single subscription when a window is set up again while one is
    // running; otherwise each tick would be handled twice.
    core::EventManager::onTimeTick.RemoveAll(this);
    core::EventManager::onTimeTick.Add(this, &ChestManager::OnTimeTick);
}

void ChestManager::EndWindow() {
    isChestOpenedForFirstTimeAfterReset = true;
    numberOfKeyRequiredToOpen = 1;
    core::EventManager::onTimeTick.RemoveAll(this);
}

void ChestManager::OnTimeTick(int /*seconds*/) {
    // The reset publishes a time of 0 itself, so the line below is skipped.
    if (!IsTimerOn()) return ResetChest();
    onTimeChange.Raise(core::Utility::GetTime(static_cast<std::int64_t>(GetRemainingSeconds())));
}

void ChestManager::ResetChest() {
    HomeView::ShowTimerPanelAnim(true);
    // Must come before the chests are told to update, so that listeners asking whether a chest can
    // be claimed compare against one key.
    EndWindow();
    onTimeChange.Raise(core::Utility::GetTime(0));
    Chest::RaiseOnChestUpdate();
}

}  // namespace game::economy
