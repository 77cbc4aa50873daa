/*
 * Ties one chest to its slot on screen. `Awake` finds the chest by type and points it back at this
 * slot, and `Start` subscribes to home panel updates. An update plays the key clip if the chest
 * has changed and the slot is visible, and otherwise refills the bar. Once the bar is done,
 * `CheckIfChestIsAvailable` sets the final look and runs the waiting action.
 */
#include "game/shop/chests/ChestUI.h"

#include "game/core/AssetManager.h"
#include "game/core/EventManager.h"
#include "game/core/SoundManager.h"
#include "game/core/views/CommonUIManager.h"
#include "game/economy/chests/ChestManager.h"
#include "game/shop/chests/ChestInfoPopUp.h"
#include "game/shop/chests/MainManuChestAnimations.h"

namespace game::shop {

using economy::ChestManager;

ChestUI::ChestUI(GameObject& object, core::ChestType chestType)
    : Component(object), chestType(chestType), mainMenuChestAnimations(object.Add<MainManuChestAnimations>(*this)) {
    Button(Find("buttonChest")).OnClick(this, &ChestUI::OpenChestInfo);
}

void ChestUI::Awake() {
    myChest = ChestManager::Instance->GetChest(chestType);
    myChest->chestUI = this;

    const core::AssetManager& assets = *core::AssetManager::Instance;
    const Widget slot(gameObject);
    slot.Set("term", base::EnumName(chestType));
    slot.Set("chest", assets.At(assets.chestSprites, static_cast<int>(chestType)));
    slot.Set("key", assets.At(assets.keySprites, static_cast<int>(myChest->keyTypeRequired)));
    mainMenuChestAnimations->ShowKeys(0, ChestManager::Instance->numberOfKeyRequiredToOpen, 0);
}

void ChestUI::Start() {
    core::EventManager::onHomePanelUpdate.Add(this, &ChestUI::UpdateChestUI);
}

void ChestUI::UpdateChestUI() {
    // The end of the clip calls `UpdateFillBar`, so an update that arrives midway can be skipped
    // without leaving the bar stale.
    if (mainMenuChestAnimations->IsKeyAnimationPlaying()) return;
    // A hidden slot leaves `isChestUpdated` set, so the key clip still plays at a later update,
    // once the slot is visible.
    if (!myChest->isChestUpdated || !gameObject.IsActiveInHierarchy()) return UpdateFillBar();
    myChest->isChestUpdated = false;
    mainMenuChestAnimations->KeyAnimation();
}

void ChestUI::UpdateFillBar() {
    mainMenuChestAnimations->FillBar(myChest->CurrentNumberOfKeys(), ChestManager::Instance->numberOfKeyRequiredToOpen);
}

void ChestUI::CheckIfChestIsAvailable() {
    mainMenuChestAnimations->SetChestAvailableAnimation(myChest->IsChestClaimable());
    // The member is emptied before the call, so the action may register its own successor.
    Call(std::exchange(actionToCallAnimComplete, {}));
}

void ChestUI::OpenChestInfo() {
    if (!isInteractable) return;
    core::SoundManager::PlayButtonSFX();
    core::CommonUIManager::Instance->chestInfoPopUp->ShowChestInfoPopUp(*myChest);
    Call(std::exchange(actionToCallOnOpenInfo, {}));
}

}  // namespace game::shop
