/*
 * Grants striker cards and then shows one of four outcomes: top level reached, unlocked, level
 * gained, or just more cards. OnClaim copies the record before and after the grant, and
 * OnUpdateCard chooses the outcome by comparing the copies, so the claim has to come first.
 */
#include "game/economy/rewards/StrikerCards.h"

#include "game/core/AssetManager.h"
#include "game/core/EventManager.h"
#include "game/economy/catalogue/StrikerAndPucksManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/screens/menu/MainView.h"

namespace game::economy {

void StrikerCards::Init(const BaseRewardData& data) {
    ItemCards::Init(data);
    ShowItem(StrikerAndPucksManager::Instance->strikerData.GetStriker(ItemId()),
             core::AssetManager::Instance->strikerSprites);
}

void StrikerCards::UpdateShopItem() {
    const StrikerInventoryInfo striker = InventoryManager::Instance->StrikerAsHeld(ItemId());
    face.Set("locked", !striker.IsUnlocked());
    figures.Show(striker);
}

void StrikerCards::OnClaim() {
    InventoryManager& owned = *InventoryManager::Instance;
    const auto striker = owned.FindOrAddStriker(ItemId());
    before = *striker;
    striker->OnAddCards(quantityOfReward);
    after = *striker;
    // Only an unlock is sorted and prompted here. A gained level is sorted in OnUpgrade, once the
    // bar is full.
    if (!before->IsUnlocked() && after->IsUnlocked()) {
        screens::MainView::SetPanelPrompt(screens::MainView::kEquipmentTab);
        owned.SortStrikerInfos();
        striker->isNewCard = true;
    }
    core::EventManager::RaiseOnStrikerPanelUpdate();
}

void StrikerCards::OnUpdateCard() {
    // A striker that these cards take to its top level has nothing left to count towards, so its card shows the
    // result at once and the chest's own clip gives the taps back.
    if (!before || after->currentStrikerState == StrikerState::MAX_LEVEL_REACHED) return UpdateShopItem();
    // Taken from the copy before the grant, because the bar fills towards the goal that held then
    // and not towards that of the level just reached.
    const StrikerUpgradeInfo& required = before->GetMyStrikerUpgradeInfo();
    const int toUnlock = required.numberOfRequiredCardsToUnlockStriker;
    const int toUpgrade = required.numberOfRequiredCardsToUpgradeStriker;
    const int from = before->currentLevelStrikerCards;
    const int to = from + quantityOfReward;

    if (after->IsUnlocked() && !before->IsUnlocked()) {
        FillBar(from, to, toUnlock, [this] { PlayUpgradeAnimation("UNLOCKED!"); });
    } else if (after->currentLevel > before->currentLevel) {
        // The fill ends at the requirement, not at the sum: 8 cards plus 5 with 10 required runs
        // from 8 to 10, and the surplus 3 are left out of the animation.
        figures.PreviewUpgrade(*before);
        FillBar(from, toUpgrade, toUpgrade, [this] { OnUpgrade(); });
    } else {
        // No threshold was passed, so the goal depends on the lock state: a locked striker counts
        // towards its unlocking, an unlocked one towards its next level.
        FillBar(from, to, after->IsUnlocked() ? toUpgrade : toUnlock, [] { SetTapButtonState(true); });
    }
}

// Runs as the fill's callback, after the glow has been started, so the panel is told of the new
// level only then.
void StrikerCards::OnUpgrade() {
    PlayUpgradeAnimation("LEVEL UP!");
    InventoryManager::Instance->SortStrikerInfos();
    core::EventManager::RaiseOnStrikerPanelUpdate();
}

}  // namespace game::economy
