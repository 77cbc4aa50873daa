/*
 * Builds and fills the card that shows one daily deal. Create picks the subclass by the deal's
 * kind, RefreshData draws what both kinds share and leaves the rest to ShowItem, and a click on
 * the buy button runs the subclass's OnPurchase. Each card works on its own copy of the deal.
 */
#include "game/economy/deals/BaseDailyDeal.h"

#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/text/LocalizationManager.h"
#include "game/core/views/CommonUIManager.h"
#include "game/economy/deals/DailyDealPuck.h"
#include "game/economy/deals/DailyDealStriker.h"
#include "game/economy/deals/DailyDeals.h"
#include "game/shop/offers/ContextualOfferPopUp.h"

namespace game::economy {

BaseDailyDeal::BaseDailyDeal(GameObject& object, DailyDeals& panel, const Deal& deal)
    : Component(object), deal(deal), panel(panel) {
    Button(Find("buttonBuyDeal")).OnClick(this, [this] { OnPurchase(); });
}

BaseDailyDeal& BaseDailyDeal::Create(GameObject& parent, DailyDeals& panel, const Deal& deal) {
    // The two kinds are unrelated types to the conditional operator, so one side is cast to their
    // common base.
    BaseDailyDeal& card = deal.IsStriker() ? static_cast<BaseDailyDeal&>(parent.Spawn<DailyDealStriker>(panel, deal))
                                           : parent.Spawn<DailyDealPuck>(panel, deal);
    // Cannot move into the constructor, where the virtual ShowItem would not yet reach the
    // subclass.
    card.RefreshData();
    return card;
}

void BaseDailyDeal::RefreshData() {
    const BaseItemInfo& item = deal.Item();
    Widget(gameObject).Set("rarity", static_cast<int>(item.rarityType));
    textName.SetText(core::LocalizationManager::GetTranslation(item.name));
    textRarity.SetText(core::LocalizationManager::GetTranslation(base::EnumName(item.rarityType)));
    const auto [cards, required] = deal.CardProgress();
    if (deal.IsAtMaxLevel()) {
        progress.ShowMax();
    } else {
        progress.Show(cards, required);
    }
    imageLock.SetActive(!deal.IsItemUnlocked());
    textPrice.SetNumber(deal.Price());
    textOldPrice.SetNumber(deal.OldPrice());
    ShowItem();
}

void BaseDailyDeal::Remove() {
    gameObject.SetActive(false);
    gameObject.Destroy();
}

bool BaseDailyDeal::TakeGems(int price, std::string_view place) {
    if (core::DataManager::Instance->zaridePlayerData.gems < price) {
        core::CommonUIManager::Instance->contextualOfferPopUp->ShowView(price, place, core::CurrencyType::GEMS);
        return false;
    }
    // The player may spend the last gem. Passing false leaves the saving to the purchase, which
    // ends with a call that passes true.
    core::UserHandler::Instance->UpdateCoinsAndGemsData(0, -price, false);
    return true;
}

}  // namespace game::economy
