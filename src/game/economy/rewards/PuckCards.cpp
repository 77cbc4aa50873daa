/*
 * Grants cards of a puck set and shows them counting towards its unlocking, the one goal that
 * these cards have here. OnClaim must run before OnUpdateCard, which counts from the amount and
 * lock state noted there.
 */
#include "game/economy/rewards/PuckCards.h"

#include "game/core/AssetManager.h"
#include "game/core/EventManager.h"
#include "game/economy/catalogue/StrikerAndPucksManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/screens/menu/MainView.h"

namespace game::economy {

void PuckCards::Init(const BaseRewardData& data) {
    ItemCards::Init(data);
    ShowItem(StrikerAndPucksManager::Instance->pucksData.GetPuck(ItemId()),
             core::AssetManager::Instance->puckShopSprites);
}

int PuckCards::GetRequiredCardsToUnlock() const {
    return StrikerAndPucksManager::Instance->pucksData.GetPuck(ItemId()).numberOfCardsRequiredToUnlockPuck;
}

// An unlocked set has nothing left to count towards, so its bar is hidden.
void PuckCards::UpdateShopItem() {
    const PuckInventoryInfo puck = InventoryManager::Instance->PuckAsHeld(ItemId());
    face.Set("locked", !puck.IsUnlocked());
    if (puck.IsUnlocked()) return progress.Hide();
    progress.Show(puck.numberOfPuckCards, GetRequiredCardsToUnlock());
}

void PuckCards::OnClaim() {
    InventoryManager& owned = *InventoryManager::Instance;
    const auto puck = owned.FindOrAddPuck(ItemId());
    // Both values are read before AddCards changes the record.
    oldCards = puck->numberOfPuckCards;
    wasUnlocked = puck->IsUnlocked();
    puck->AddCards(quantityOfReward);
    // True only for the grant that unlocks the set, so later cards neither prompt nor sort again.
    if (!wasUnlocked && puck->IsUnlocked()) {
        screens::MainView::SetPanelPrompt(screens::MainView::kEquipmentTab);
        owned.SortPuckInfos();
        puck->isNewCard = true;
    }
    core::EventManager::RaiseOnPucksPanelUpdate();
}

// With 10 required, 3 held and 5 granted, the bar runs from 3 to 8 and the taps return. With 8
// held it runs to 13, and the unlock clip follows.
void PuckCards::OnUpdateCard() {
    if (wasUnlocked) return SetTapButtonState(true);
    const int cards = oldCards + quantityOfReward;
    const int required = GetRequiredCardsToUnlock();
    FillBar(oldCards, cards, required, [this, unlocks = cards >= required] {
        if (unlocks) return PlayUpgradeAnimation("UNLOCKED!");
        SetTapButtonState(true);
    });
}

}  // namespace game::economy
