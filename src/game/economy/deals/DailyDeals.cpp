/*
 * Runs the shop's panel of daily deals: it loads or draws the day's deals, keeps one card for
 * each, renews them when the server's schedule says so and records purchases. dealsOfTheDay is the
 * state that counts; the cards hold copies, and DataManager holds the text form, so changes end in
 * Store. Enabling the panel starts Init, which waits for the server's time before anything is
 * drawn. After that the second ticks drive renewal, and the striker and puck events drive
 * RefreshCards, where sold puck sets are found and replaced.
 */
#include "game/economy/deals/DailyDeals.h"

#include "game/core/EventManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/text/LocTextSetter.h"
#include "game/core/views/UIManager.h"
#include "game/economy/deals/BaseDailyDeal.h"
#include "game/screens/menu/MainView.h"
#include "game/services/telemetry/FlurryManager.h"
#include "game/shop/offers/DailyDealPopupView.h"
#include "game/shop/tab/ShopView.h"
#include "game/shop/tweens/MoveAnimation.h"

namespace game::economy {
namespace {

using core::DataManager;
using core::EventManager;

DateTime Now() {
    return DataManager::Instance->serverDateTime;
}

// Tells the popup from the panel, which decides where new cards and animations appear and which
// place is logged.
bool IsPopupOpen() {
    const core::UIManager* menu = core::UIManager::Instance;
    return menu && menu->dailyDealPopupView && menu->dailyDealPopupView->gameObject.IsActive();
}

std::string_view BuyPlace() {
    return IsPopupOpen() ? "Home" : "Shop";
}

/// "05h:04m:03s"; whole days are dropped, as on the other timers.
std::string TimerText(std::chrono::seconds left) {
    const std::int64_t seconds = std::max<std::int64_t>(left.count(), 0);
    // 97445 seconds are 27 hours, 4 minutes and 5 seconds, shown as "03h:04m:05s".
    return fmt::format("{:02}h:{:02}m:{:02}s", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

}  // namespace

DailyDeals::DailyDeals(GameObject& object)
    : Component(object),
      cardUpgradeAnimation(
          Find("cardUpgrade")
              .Add<shop::MoveAnimation>(shop::MoveAnimation::Settings{
                  .startPos = {0, -60}, .midPosForStop = {0, 0}, .endPos = {0, 60}, .speed = 0.6f, .waitTime = 0.5f})) {
    Find("cardUpgrade").SetActive(false);
    Find("dealTimerRow").Add<core::LocTextSetter>();
}

// Null as long as one link of the chain from the menu to the shop is absent, so callers must
// check.
DailyDeals* DailyDeals::OfMenu() {
    const core::UIManager* menu = core::UIManager::Instance;
    if (!menu || !menu->panelMainView || !menu->panelMainView->panelShopView) return nullptr;
    return menu->panelMainView->panelShopView->panelDailyDealView;
}

void DailyDeals::OnEnable() {
    EventManager::onTimeTick.Add(this, [this](int /*seconds*/) { OnTimeTick(); });
    EventManager::onStrikerPanelUpdate.Add(this, &DailyDeals::RefreshCards);
    EventManager::onPucksPanelUpdate.Add(this, &DailyDeals::RefreshCards);
    StartCoroutine(Init());
}

// Undoes each subscription of OnEnable, which would otherwise add them again at the next showing.
// Clearing isInit makes ticks wait for the next Init.
void DailyDeals::OnDisable() {
    EventManager::onTimeTick.RemoveAll(this);
    EventManager::onStrikerPanelUpdate.Remove(this, &DailyDeals::RefreshCards);
    EventManager::onPucksPanelUpdate.Remove(this, &DailyDeals::RefreshCards);
    isInit = false;
}

Routine DailyDeals::Init() {
    // Now() means nothing until the server's time has arrived, and both loading and drawing depend
    // on it.
    co_await Until([] { return !DataManager::Instance->serverTime.empty(); });
    if (!DataManager::Instance->serverDailyDeal.isOn) {
        Hide();
        co_return;
    }
    RefreshDealData();
    // RefreshDealData may have hidden the panel, and the ticks must then stay without effect.
    isInit = gameObject.IsActive();
}

void DailyDeals::Hide() {
    gameObject.SetActive(false);
    if (const shop::ShopView* shop = shop::ShopView::OfMenu()) shop->InitSpecialPacks();
}

void DailyDeals::RefreshDealData() {
    isNewDeal = false;
    const ServerDailyDeal& record = DataManager::Instance->serverDailyDeal;
    // No renewal ahead means that the offer is over. Past this point a next renewal exists, which
    // the comparison with the stored draw time below relies on.
    if (!record.RenewalAfter(Now())) {
        StopAllCoroutines();
        return Hide();
    }
    const std::string text = DataManager::Instance->DailyDeal;
    std::optional<DealsOfTheDay> stored = text.empty() ? std::nullopt : DealsOfTheDay::Parse(text);
    if (!text.empty() && !stored) Log::Warning("The daily deals \"{}\" are unreadable, and are drawn again", text);
    // A renewal that has come since the deals were drawn renews them once, however long ago it was.
    if (!stored || *record.RenewalAfter(stored->lastDealTime) <= Now()) {
        GenerateDeal();
    } else {
        dealsOfTheDay = std::move(*stored);
        // Replacements change the deals, so the cards are built and the text stored only
        // afterwards.
        dealsOfTheDay.ReplaceStaleDeals();
        ArrangeDeals();
        Store();
    }
    isDealGenerated = true;
}

void DailyDeals::GenerateDeal() {
    isNewDeal = true;
    dealsOfTheDay = DealsOfTheDay::Draw(Now());
    ArrangeDeals();
    Store();
}

// Rebuilds every card from dealsOfTheDay. New cards are appended to the parent, so the order of
// Arranged() is the order on screen.
void DailyDeals::ArrangeDeals() {
    DestroyCards();
    if (dealsOfTheDay.deals.empty()) return Hide();
    for (const Deal& deal : dealsOfTheDay.Arranged()) cards.emplace_back(BaseDailyDeal::Create(*parent, *this, deal));
}

void DailyDeals::DestroyCards() {
    // The member is emptied before the first removal, so nothing that runs meanwhile finds a card
    // on its way out. An entry may already be null.
    for (BaseDailyDeal* card : std::exchange(cards, {})) {
        if (card) card->Remove();
    }
}

void DailyDeals::Store() const {
    DataManager::Instance->DailyDeal = dealsOfTheDay.GenerateString();
}

void DailyDeals::OnTimeTick() {
    // Ticks can arrive while Init still waits, before there are deals to time.
    if (!isInit) return;
    const ServerDailyDeal& record = DataManager::Instance->serverDailyDeal;
    const auto due = record.RenewalAfter(dealsOfTheDay.lastDealTime);
    if (!due) return;
    // Compares with the time of the last draw, so several missed renewals still lead to one new
    // draw.
    if (*due <= Now()) GenerateDeal();
    textTimer.SetText(TimerText(*record.RenewalAfter(Now()) - Now()));
}

void DailyDeals::RefreshCards() {
    // Selling a puck set replaces its card, so the walk goes over a copy and the sales come after it.
    std::vector<Deal> sold;
    for (BaseDailyDeal* card : std::vector(cards.begin(), cards.end())) {
        if (!card) continue;
        const auto stored = std::ranges::find_if(dealsOfTheDay.deals, [&](const Deal& deal) {
            return deal.rewardType == card->deal.rewardType && deal.itemId == card->deal.itemId;
        });
        // The stored deal overrides the card's copy, so a purchase has to reach dealsOfTheDay
        // before the event that leads here.
        if (stored != dealsOfTheDay.deals.end()) card->deal = *stored;
        // An unlocked puck has nothing more to sell, whereas an unlocked striker still offers
        // cards.
        if (!card->deal.IsStriker() && card->deal.IsItemUnlocked()) {
            sold.push_back(card->deal);
        } else {
            card->RefreshData();
        }
    }
    for (const Deal& deal : sold) PurchasePuckCard(deal);
}

// For a striker unlocked by other means than its deal, which then turns to selling single cards.
void DailyDeals::SetUnlockedStrikerData(int strikerId) {
    if (Deal* deal = dealsOfTheDay.FindStriker(strikerId)) deal->maxPurchaseCard = Deal::kUsualLimit;
    Store();
    RefreshCards();
}

void DailyDeals::ResetAllData() {
    DestroyCards();
    dealsOfTheDay = {};
}

void DailyDeals::ShowPopup() const {
    if (core::UIManager::Instance) core::UIManager::Instance->dailyDealPopupView->ShowView();
}

// Here islocked is true when the striker itself was just bought: the limit is set and no card
// animation plays. Otherwise the animation plays in the popup if that is open, else in the panel.
// A deal that is no longer among today's is ignored.
void DailyDeals::PurchaseStrikerCard(const Deal& deal, bool islocked) {
    Deal* stored = dealsOfTheDay.FindStriker(deal.itemId);
    if (!stored) return;
    if (islocked) {
        stored->maxPurchaseCard = Deal::kUsualLimit;
    } else if (IsPopupOpen()) {
        core::UIManager::Instance->dailyDealPopupView->cardUpgradeAnimation->PlayAniamtion();
    } else {
        cardUpgradeAnimation->PlayAniamtion();
    }
    stored->totalPurchasedCard = deal.totalPurchasedCard;
    Store();
}

// Drops the sold card, swaps the deal and rebuilds the panel. The popup keeps its own cards, so it
// is handed the successor separately, if there is one.
void DailyDeals::PurchasePuckCard(const Deal& deal) {
    std::erase_if(cards, [&](const Ref<BaseDailyDeal>& card) {
        if (!card || card->deal.rewardType != deal.rewardType || card->deal.itemId != deal.itemId) return false;
        card->Remove();
        return true;
    });
    const std::optional<Deal> successor = dealsOfTheDay.ReplaceSoldDeal(deal);
    if (successor && IsPopupOpen()) core::UIManager::Instance->dailyDealPopupView->GenerateCard(*successor);
    ArrangeDeals();
    Store();
}

// Takes the price from the caller, since the deal has already counted the purchase by now.
void DailyDeals::LogUpgradeEvent(RarityType rarity, int price) {
    services::FlurryManager::LogEvent("Shop_Card_Upgradable",
                                      {{"card_rarity", rarity}, {"buy_place", BuyPlace()}, {"upgrade_value", price}});
}

void DailyDeals::LogPurchaseEvent(std::string_view cardType, RarityType rarity) {
    services::FlurryManager::LogEvent("Shop_Card_Purchasable",
                                      {{"card_type", cardType},
                                       {"card_rarity", rarity},
                                       {"buy_place", BuyPlace()},
                                       {"player_game_no", DataManager::Instance->zaridePlayerData.totalGames}});
}

}  // namespace game::economy
