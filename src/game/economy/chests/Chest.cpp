/*
 * Opens a chest for keys or for gems. Both ways check the price, count the opening for telemetry,
 * take the payment and end in `Open`, which makes the rewards, shows them and saves. The number of
 * keys is cached by `UpdateStats`, so whoever changes the inventory must trigger a recount. The
 * number needed is shared by the chests and held by `ChestManager`.
 */
#include "game/economy/chests/Chest.h"

#include "game/core/EventManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/views/CommonUIManager.h"
#include "game/economy/chests/ChestManager.h"
#include "game/economy/inventory/InventoryDataConverter.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/screens/menu/HomeView.h"
#include "game/services/telemetry/FlurryManager.h"
#include "game/shop/reveal/RewardsClaimView.h"

namespace game::economy {
namespace {

using core::DataManager;
using core::UserHandler;
using services::FlurryManager;

/// Each of a player's first openings has an event of its own.
constexpr int kNumberedOpenings = 5;

}  // namespace

Chest::Chest(GameObject& object, core::ChestType chestType, core::KeyType keyTypeRequired, std::string chestDescription)
    : Component(object),
      chestType(chestType),
      keyTypeRequired(keyTypeRequired),
      chestDescription(std::move(chestDescription)) {}

void Chest::UpdateStats() {
    const std::vector<Key>& keys = InventoryManager::Instance->keyInventoryInfo.keys;
    currentNumberOfKeys = static_cast<int>(std::ranges::count(keys, keyTypeRequired, &Key::keyType));
    core::EventManager::RaiseOnHomePanelUpdate();
}

// Compares the cached count, which is only as fresh as the last `UpdateStats`.
bool Chest::IsChestClaimable() const {
    return currentNumberOfKeys >= ChestManager::Instance->numberOfKeyRequiredToOpen;
}

bool Chest::CanChestBeOpenedByGems() const {
    return DataManager::Instance->zaridePlayerData.gems >= GemPrice();
}

void Chest::OnClaim() {
    if (!IsChestClaimable()) return;
    // Copied before `OnOpenedWithKeys`, which may raise the requirement for the next opening; this
    // one is charged and logged at the old figure.
    const int keys = ChestManager::Instance->numberOfKeyRequiredToOpen;
    CountOpening(fmt::format("{}KEYS", keys), false);
    screens::HomeView::isEnable = false;
    const int roomId = InventoryManager::Instance->RemoveKeysAndGetMaximumKeyRoomNumber(keys, keyTypeRequired);
    ChestManager::Instance->OnOpenedWithKeys();
    // Recounts after the keys are gone and the requirement is updated, so listeners see both new
    // values.
    UpdateStats();
    Open(roomId);
}

void Chest::OnClaimWithGems(bool isOpenAnother) {
    if (!CanChestBeOpenedByGems()) return;
    CountOpening(fmt::format("{}GEMS", GemPrice()), isOpenAnother);
    UserHandler::Instance->UpdateCoinsAndGemsData(0, -GemPrice(), false);
    // No key is spent, so there is no room to take from one: a room is drawn instead, or 0 when
    // the draw yields none. The key requirement and its timer are left alone.
    Open(ChestManager::Instance->keyRewardData.DrawRoom(keyTypeRequired).value_or(0));
}

// Payment must be taken before this call, since the save at the end is the one that records the
// opening.
void Chest::Open(int roomId) const {
    const RewardList rewards = chestRewardGenerationData.GetRewardsData({keyTypeRequired, roomId}, true);
    core::CommonUIManager::Instance->rewardsClaimView->OnRewardsClaim(rewards, chestType);
    InventoryDataConverter::Instance->SetInventoryData();
    UserHandler::Instance->SaveZarideData();
}

void Chest::CountOpening(const std::string& openType, bool isOpenAnother) const {
    DataManager& data = *DataManager::Instance;
    const int chestNumber = ++data.zaridePlayerData.chestOpen;
    const int games = data.zaridePlayerData.totalGames;
    FlurryManager::LogEvent("Chest_Open", {{"player_game_no", games},
                                           {"chest_type", chestType},
                                           {"chest_no", chestNumber},
                                           {"open_place", UserHandler::IsUIScene() ? "Home" : "Gameover"},
                                           {"open_type", openType},
                                           {"Open_Another", isOpenAnother}});
    if (chestNumber > kNumberedOpenings) return;
    // The game number here is the games played since the previous numbered opening: openings at
    // games 3 and 7 make the second one report 4. The first event carries the total instead.
    FlurryManager::LogEvent(
        fmt::format("Chest_{}", chestNumber),
        {{"player_game_no", games - data.LastOpenChestGame}, {"chest_type", chestType}, {"open_type", openType}});
    data.LastOpenChestGame = games;
}

}  // namespace game::economy
