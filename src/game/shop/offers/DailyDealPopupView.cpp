/*
 * Rebuilds the row of daily deal cards from the stored deals each time the popup is enabled, and
 * mirrors the countdown of the shop's own deal panel. The cards are created against that panel, so
 * without the shop no card appears and the timer keeps its text. The tick subscription lasts from
 * enabling to disabling.
 */
#include "game/shop/offers/DailyDealPopupView.h"

#include "game/core/EventManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/text/LocTextSetter.h"
#include "game/economy/catalogue/StrikerAndPucksManager.h"
#include "game/economy/deals/BaseDailyDeal.h"
#include "game/economy/deals/DailyDeals.h"
#include "game/shop/tab/ShopView.h"
#include "game/shop/tweens/MoveAnimation.h"

namespace game::shop {

using economy::Deal;

DailyDealPopupView::DailyDealPopupView(GameObject& object) : BaseView(object) {
    Find("dealTimerRow").Add<core::LocTextSetter>();
    Button(Find("buttonClose")).OnClick(this, [this] { popUpAnimation->HideView(); });
}

MoveAnimation& DailyDealPopupView::AddCardUpgradeAnimation(const GameObject& root) {
    // The bought card rises from the deal, rests, and flies up to the wallet.
    return root.Find("cardUpgrade")
        .Add<MoveAnimation>(MoveAnimation::Settings{
            .startPos = {0, 0}, .midPosForStop = {0, -90}, .endPos = {0, -420}, .speed = 1.1f, .waitTime = 0.25f});
}

void DailyDealPopupView::OnEnable() {
    FetchPreviousDeal();
    // Copied once at once, so that the timer does not wait for the next tick.
    CopyTimer();
    core::EventManager::onTimeTick.Add(this, [this](int) { CopyTimer(); });
}

void DailyDealPopupView::OnDisable() {
    core::EventManager::onTimeTick.RemoveAll(this);
}

void DailyDealPopupView::CopyTimer() const {
    const ShopView* shop = ShopView::OfMenu();
    if (shop != nullptr && shop->panelDailyDealView) textTimer.SetText(shop->panelDailyDealView->textTimer.GetText());
}

// Destroys the cards as well as forgetting them; otherwise each opening would add a second row
// beside the first.
void DailyDealPopupView::RemoveAllChildren() {
    for (const Ref<economy::BaseDailyDeal>& card : cards)
        if (card) card->Remove();
    cards.clear();
}

void DailyDealPopupView::FetchPreviousDeal() {
    RemoveAllChildren();
    // The old cards are already gone here, so a text that does not parse leaves the row empty.
    const std::optional<economy::DealsOfTheDay> stored =
        economy::DealsOfTheDay::Parse(std::string(core::DataManager::Instance->DailyDeal));
    if (!stored) return;
    std::vector<economy::RewardableItem> rewardable = economy::StrikerAndPucksManager::Instance->GetRewardableItems();
    // The strikers first, then the puck sets, each in the stored order. A deal whose item can no longer be rewarded
    // cannot be shown, and is left out.
    for (const bool strikers : {true, false}) {
        for (const Deal& deal : stored->deals) {
            if (deal.IsStriker() != strikers) continue;
            const auto item = std::ranges::find_if(rewardable, [&](const auto& each) { return deal.IsFor(each); });
            if (item == rewardable.end()) continue;
            // Each deal uses up the item it matched. If two stored deals fit the same item and the
            // list holds it once, the first gets a card and the second is skipped. The list is a
            // local copy, so this affects only the current rebuild.
            rewardable.erase(item);
            GenerateCard(deal);
        }
    }
}

// Strikers above the usual limit are moved to the front one by one, so of two such deals the later
// one stands first.
void DailyDealPopupView::GenerateCard(const Deal& deal) {
    ShopView* shop = ShopView::OfMenu();
    if (shop == nullptr || !shop->panelDailyDealView) return;
    economy::BaseDailyDeal& card = economy::BaseDailyDeal::Create(*parent, *shop->panelDailyDealView, deal);
    // Deals that sell many cards lead.
    if (deal.IsStriker() && deal.maxPurchaseCard > Deal::kUsualLimit) card.gameObject.SetSiblingIndex(0);
    cards.emplace_back(card);
}

}  // namespace game::shop
