/*
 * Paints one offered item with its picture, name, figures and price, and starts its purchase. Show
 * resets the slot, fills in the item, and then marks it as owned or for sale. It also stores the
 * pack id that a later press on the price button buys, so a slot must be shown before it can sell.
 */
#include "game/shop/offers/LimitedOfferSlot.h"

#include "game/core/AssetManager.h"
#include "game/core/SoundManager.h"
#include "game/core/text/LocalizationManager.h"
#include "game/economy/catalogue/StrikerAndPucksManager.h"
#include "game/economy/offers/LimitedTimeOfferManager.h"
#include "game/services/store/IAPManager.h"
#include "game/shop/tab/ItemFigures.h"
#include "game/shop/tab/StorePrice.h"

namespace game::shop {
namespace {

using core::AssetManager;
using core::LocalizationManager;
using economy::EquipmentType;
using economy::LimitedTimeOfferManager;

// Opacity of an item the player already has.
constexpr float kOwnedAlpha = 0.6f;

}  // namespace

LimitedOfferSlot::LimitedOfferSlot(GameObject& object, std::string buyPlace)
    : Component(object), buyPlace(std::move(buyPlace)) {
    price = priceButton->Add<StorePrice>();
    priceButton.OnClick(this, &LimitedOfferSlot::OnPurchase);
}

// A slot is painted again whenever the offers refresh, so everything an earlier item may have
// changed is reset first. Without that, a slot dimmed as owned would stay dimmed and locked for
// the next item.
void LimitedOfferSlot::Show(const economy::OfferInfo& offer) {
    attention.SetActive(false);
    darkBG.SetActive(false);
    priceButton.SetInteractable(true);
    canvasGroup.SetAlpha(1);
    strikerInfoParent.SetActive(false);
    puckClassText.SetActive(false);
    // An item that the catalogue lacks cannot be shown, and so is not sold either.
    if (!ShowItem(offer)) return gameObject.SetActive(false);
    gameObject.SetActive(true);
    offerPackId = offer.offerPackId;
    const services::ProductData* product = services::IAPManager::Instance->GetProductData(offerPackId);
    // A pack the store does not list is still shown, with zero as its default price.
    price->Show(offerPackId, product != nullptr ? product->defaultPrice : 0.0f);
    if (LimitedTimeOfferManager::IsEquipmentBought(offer.offerId, offer.offerType)) {
        canvasGroup.SetAlpha(kOwnedAlpha);
        darkBG.SetActive(true);
        priceButton.SetInteractable(false);
    } else {
        attention.SetActive(true);
    }
}

// Looks the item up before painting anything, and switches on only the block that fits its type:
// stats for a striker, the class for a puck set.
bool LimitedOfferSlot::ShowItem(const economy::OfferInfo& offer) const {
    const economy::StrikerAndPucksManager& catalogue = *economy::StrikerAndPucksManager::Instance;
    const AssetManager& assets = *AssetManager::Instance;
    if (offer.offerType == EquipmentType::STRIKER) {
        const economy::StrikerInfo* striker = catalogue.strikerData.FindStriker(offer.offerId);
        if (striker == nullptr) return false;
        ShowPictures(AssetManager::At(assets.strikerSprites, offer.offerId));
        textName.SetText(LocalizationManager::GetTranslation(striker->name));
        strikerInfoParent.SetActive(true);
        ShowInitialStats(*strikerInfoParent, *striker);
        return true;
    }
    if (offer.offerType == EquipmentType::PUCK) {
        const economy::PuckInfo* puck = catalogue.pucksData.FindPuck(offer.offerId);
        if (puck == nullptr) return false;
        ShowPictures(AssetManager::At(assets.puckShopSprites, offer.offerId));
        textName.SetText(LocalizationManager::GetTranslation(puck->name));
        puckClassText.SetActive(true);
        puckClassText.SetText(LocalizationManager::GetTranslation(PuckClassTerm(*puck)));
        return true;
    }
    // Any other equipment type counts as not showable, and Show then hides the slot.
    return false;
}

void LimitedOfferSlot::ShowPictures(const Sprite& sprite) const {
    // Both images carry the same sprite, so the echo matches the picture it swells from.
    rewardImage.SetSprite(sprite);
    attention.SetSprite(sprite);
}

void LimitedOfferSlot::OnPurchase() const {
    // The manager holds one such field for all slots, so it is written at each press, and before
    // the purchase starts, to name the place of this very purchase.
    LimitedTimeOfferManager::Instance->callFrom = buyPlace;
    core::SoundManager::PlayButtonSFX();
    services::IAPManager::Instance->OnItemPurchase(offerPackId);
}

}  // namespace game::shop
