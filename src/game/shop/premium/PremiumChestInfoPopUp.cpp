/*
 * Fills and shows the pop-up that tells what a premium chest can give, and starts the purchase
 * from there. ShowChestInfoPopUp has to come before a tap on the open button, because it stores
 * the product id that the tap later hands to the store.
 */
#include "game/shop/premium/PremiumChestInfoPopUp.h"

#include "game/core/SoundManager.h"
#include "game/core/text/LocalizationManager.h"
#include "game/economy/premium/BaseShopChest.h"
#include "game/services/store/IAPManager.h"

namespace game::shop {

using economy::ShopChestRewardType;

PremiumChestInfoPopUp::PremiumChestInfoPopUp(GameObject& object) : BaseView(object) {
    Button(Find("buttonOpenPremiumChest")).OnClick(this, &PremiumChestInfoPopUp::OnOpenButtonClick);
    Button(Find("buttonClose")).OnClick(this, [this] {
        core::SoundManager::PlayButtonSFX();
        popUpAnimation->HideView();
    });
}

void PremiumChestInfoPopUp::ShowChestInfoPopUp(const economy::BaseShopChest& chest) {
    // The chest itself isn't kept, so this id is all that the later click has to go by.
    productId = chest.iapProductId;
    SetChestInfo(chest);
    popUpAnimation->ShowView();
    face.Show(chest);
}

void PremiumChestInfoPopUp::SetChestInfo(const economy::BaseShopChest& chest) const {
    const economy::ShopChestRewardGenerationData& recipe = chest.chestRewardGenerationData;
    const economy::GuaranteedCardData& guaranteed = recipe.guaranteedCardData;
    // Coins and gems show only the upper end of their range, while cards show both ends: 3 and 8
    // give "x3-8".
    textCoinsUpto.SetText(fmt::format("{}", recipe.RangeOf(ShopChestRewardType::COINS).y));
    textGemsUpto.SetText(fmt::format("{}", recipe.RangeOf(ShopChestRewardType::GEMS).y));
    const core::Range cards = recipe.RangeOf(ShopChestRewardType::CARDS);
    textCommonCardsUpto.SetText(fmt::format("x{}-{}", cards.x, cards.y));
    // The enum value's name is also the translation term, so renaming a rarity changes the term
    // that is looked up.
    const std::string rarity = base::EnumName(guaranteed.rarityTypeOfCard);
    textGuaranteedCardRarity.SetText(core::LocalizationManager::GetTranslation(rarity));
    textGuaranteedCardAmount.SetText(fmt::format("x{}", guaranteed.amountRange.x));
    imageGuaranteedCard.Set("rarity", static_cast<int>(guaranteed.rarityTypeOfCard));
}

void PremiumChestInfoPopUp::OnOpenButtonClick() {
    core::SoundManager::PlayButtonSFX();
    services::IAPManager::Instance->OnItemPurchase(productId);
    HideView();
}

}  // namespace game::shop
