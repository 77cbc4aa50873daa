/*
 * Shows a puck set by its id, painting the picture and texts before the popup opens.
 */
#include "game/shop/packs/EquipmentRewardView.h"

#include "game/core/AssetManager.h"
#include "game/economy/catalogue/StrikerAndPucksManager.h"
#include "game/shop/tab/ItemFigures.h"

namespace game::shop {

EquipmentRewardView::EquipmentRewardView(GameObject& object) : BaseView(object) {
    // Both buttons merely close the popup; collecting grants nothing here.
    Button(Find("buttonClose")).OnClick(this, [this] { HideView(); });
    Button(Find("buttonCollect")).OnClick(this, [this] { HideView(); });
}

void EquipmentRewardView::ShowView(int puckId) {
    SetData(puckId);
    ShowView();
}

void EquipmentRewardView::SetData(int puckId) const {
    rewardImage.SetSprite(core::AssetManager::At(core::AssetManager::Instance->puckShopSprites, puckId));
    const economy::PuckInfo* puck = economy::StrikerAndPucksManager::Instance->pucksData.FindPuck(puckId);
    // The picture is set by now, but for an id the catalogue lacks the three texts keep their
    // earlier content.
    if (puck == nullptr) return;
    // These stay as the catalogue writes them.
    titleText.SetText(fmt::format("You Got {}!", puck->name));
    rewardNameText.SetText(puck->name);
    rewardRarityText.SetText(PuckClassTerm(*puck));
}

}  // namespace game::shop
