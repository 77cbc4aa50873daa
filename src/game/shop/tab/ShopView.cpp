/*
 * Builds the shop's list of entries and keeps the three section buttons in step with its scroll
 * position. A section button or an outside call marks a section and starts a jump to an entry,
 * whose place is summed from the active entries above it. Scrolling works the other way: Update
 * notices a new position and OnScrollChange marks the section found there, except during a jump.
 * The packs that sell once are switched on or off at each enabling and whenever the limited
 * offer's state changes.
 */
#include "game/shop/tab/ShopView.h"

#include "game/core/SoundManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/text/LocalizationManager.h"
#include "game/core/views/UIManager.h"
#include "game/economy/deals/DailyDeals.h"
#include "game/economy/offers/LimitedTimeOfferManager.h"
#include "game/screens/menu/HomeView.h"
#include "game/screens/menu/MainView.h"
#include "game/services/store/IAPManager.h"
#include "game/shop/offers/LimitedTimeOfferView.h"
#include "game/shop/packs/RemoveAdsView.h"
#include "game/shop/packs/StarterPackView.h"
#include "game/shop/premium/PremiumChestUI.h"
#include "game/shop/tab/PurchaseItemView.h"

namespace game::shop {
namespace {

using services::IAPManager;

constexpr float kJumpSeconds = 0.25f;
constexpr float kEntryGap = 50;
/// A section counts as shown this far before its first tile reaches the top.
constexpr float kSectionLead = 500;
constexpr int kPacksPerSection = 6;
constexpr float kFreeRewardsDelay = 0.5f;

}  // namespace

ShopView::ShopView(GameObject& object) : Component(object) {
    // The section is captured by value, since the loop's variable is gone by the time of a click.
    for (std::size_t section = 0; section < sectionButtons.size(); ++section)
        sectionButtons[section].OnClick(this, [this, section] {
            core::SoundManager::PlayButtonSFX();
            OnSelectViewArea(static_cast<int>(section));
        });
    goIapRestorePurchase.OnClick(this, [] { IAPManager::Instance->RestorePurchase(); });

    // The entries in list order: their places are fixed, since the home screen's buttons lead to them.
    GameObject& list = *content;
    goIapStarterPack = list.Spawn<StarterPackView>([] { OnItemPurchase(IAPManager::kStarterPackIndex); }).gameObject;
    goIapRemoveAds = list.Spawn<RemoveAdsView>().gameObject;
    panelLimitedTimeOffer = list.Spawn<LimitedTimeOfferView>("SHOP");
    panelDailyDealView = list.Spawn<economy::DailyDeals>();
    GameObject& chests = list.Spawn<PremiumChestUI>().gameObject;
    // An index here is the entry number of the header's constants, with gems at 5 and coins at 6.
    // GetPosition adds up the entries before an index, so this order must also match the order in
    // which they were added to the list.
    iapItems = {goIapStarterPack,
                goIapRemoveAds,
                panelLimitedTimeOffer->gameObject,
                panelDailyDealView->gameObject,
                chests,
                AddPackSection("Gems", IAPManager::kFirstGemsIndex),
                AddPackSection("Coins", IAPManager::kFirstCoinsIndex)};
    Button(Find("shopFreeRewardButton")).OnClick(this, [this] {
        core::SoundManager::PlayButtonSFX();
        ShowFreeRewards();
    });
}

ShopView* ShopView::OfMenu() {
    core::UIManager* menu = core::UIManager::Instance;
    if (menu == nullptr || !menu->panelMainView) return nullptr;
    return menu->panelMainView->panelShopView;
}

// The tiles take six consecutive products, from firstProduct to firstProduct + 5.
GameObject& ShopView::AddPackSection(std::string_view title, int firstProduct) {
    GameObject& section = content->Load("shop/PackSection");
    Text(section.Find("textSectionTitle")).SetText(core::LocalizationManager::GetTranslation(title));
    GameObject& tiles = section.Find("packTiles");
    for (int pack = 0; pack < kPacksPerSection; ++pack) tiles.Spawn<PurchaseItemView>(firstProduct + pack);
    return section;
}

void ShopView::OnEnable() {
    // The jump measures its target a frame later, by which time the special packs below have been
    // switched on or off.
    OnSelectViewArea(kSpecialDeals);
    InitSpecialPacks();
    goIapRestorePurchase.SetActive(false);
    economy::LimitedTimeOfferManager::onOfferStateChange.Add(this, [this](bool) { InitSpecialPacks(); });
}

void ShopView::OnDisable() {
    economy::LimitedTimeOfferManager::onOfferStateChange.RemoveAll(this);
}

// The position is compared every frame, so the sections are worked out again only after it has
// changed.
void ShopView::Update() {
    const float position = scroller.Position();
    if (position == trackedPosition) return;
    trackedPosition = position;
    OnScrollChange(position);
}

// An index that is no section enables all three buttons and scrolls nowhere.
void ShopView::OnSelectViewArea(int index) {
    MarkSection(index);
    if (index == kSpecialDeals) ShowItem(kTopEntry);
    if (index == kGems) ShowItem(kGemsEntry);
    if (index == kCoins) ShowItem(kCoinsEntry);
}

// Takes an entry of the list, not a section; the special deals are marked whichever entry it is.
void ShopView::ShowSpecialDeal(int dealToShow) {
    MarkSection(kSpecialDeals);
    ShowItem(dealToShow);
}

// The marked section is the one whose button is disabled. No other record of it is kept, and
// OnScrollChange reads it back from the buttons.
void ShopView::MarkSection(int index) const {
    for (std::size_t section = 0; section < sectionButtons.size(); ++section)
        sectionButtons[section].SetInteractable(static_cast<int>(section) != index);
}

void ShopView::ShowItem(int entry) {
    StartCoroutine(JumpTo(entry));
}

// If entry 0 is 200 high, entry 1 is switched off and entry 2 is 300 high, entry 3 begins at 200 +
// 50 + 300 + 50 = 600. An entry past the end gives the height of the whole list.
float ShopView::GetPosition(int entry) const {
    float position = 0;
    for (int before = 0; before < entry && before < static_cast<int>(iapItems.size()); ++before) {
        const Widget& item = iapItems[static_cast<std::size_t>(before)];
        if (item.IsActive()) position += item->Item().Size().y + kEntryGap;
    }
    return position;
}

Routine ShopView::JumpTo(int entry) {
    canEnableScrollAnimation = false;
    co_await NextFrame();
    const float target = GetPosition(entry);
    float position = scroller.Position();
    for (float t = 0; t < 1;) {
        t += Time::DeltaTime() / kJumpSeconds;
        // Each step starts from the last position, not from the first, so the jump slows down
        // towards its end: on the way from 0 to 1000, t of 0.25, 0.5, 0.75 and 1 gives 250, 625,
        // about 906 and 1000. The cap on t makes the last step land on the target.
        position = std::lerp(position, target, std::min(t, 1.0f));
        scroller.SetPosition(position);
        co_await NextFrame();
    }
    canEnableScrollAnimation = true;
}

void ShopView::ShowGemsItems() {
    Restart(scrolling, ScrollToTop());
}

// Moves evenly from a fixed start, so half the time covers half the way. Scroll tracking stays on
// here, unlike in JumpTo, and the marked section changes on the way up.
Routine ShopView::ScrollToTop() {
    co_await NextFrame();
    const float start = scroller.Position();
    for (float t = 0; t < 1;) {
        t += Time::DeltaTime() / kJumpSeconds;
        scroller.SetPosition(std::lerp(start, 0.0f, std::min(t, 1.0f)));
        co_await NextFrame();
    }
}

void ShopView::ShowFreeRewards() {
    ShowSpecialDeal(kTopEntry);
    Invoke(kFreeRewardsDelay, [] {
        // The menu is looked up again after the delay, as it may have gone by then.
        if (core::UIManager::Instance) core::UIManager::Instance->panelHomeView->OnDailyReward();
    });
}

void ShopView::OnScrollChange(float position) {
    if (!canEnableScrollAnimation) return;
    // With gems beginning at 2000 and coins at 3500, the marks change at 1500 and 3000. Both
    // places are measured at each change, because entries above them can be switched on or off.
    const float gemPosition = GetPosition(kGemsEntry) - kSectionLead;
    const float coinPosition = GetPosition(kCoinsEntry) - kSectionLead;
    // A button that is still enabled belongs to an unmarked section, so a section already marked
    // is not marked again.
    const auto isMarkable = [this](int section) {
        return sectionButtons[static_cast<std::size_t>(section)].IsInteractable();
    };
    if (gemPosition <= position && position < coinPosition) {
        if (isMarkable(kGems)) MarkSection(kGems);
    } else if (position >= coinPosition) {
        if (isMarkable(kCoins)) MarkSection(kCoins);
    } else if (isMarkable(kSpecialDeals)) {
        MarkSection(kSpecialDeals);
    }
}

bool ShopView::IsStarterPackForSale() {
    const core::DataManager& data = *core::DataManager::Instance;
    return !data.zaridePlayerData.iapPacks.isStarterPackPurchased && data.CanShowStarterPack;
}

void ShopView::InitSpecialPacks() const {
    if (!core::UserHandler::IsUIScene()) return;
    goIapRemoveAds.SetActive(!core::DataManager::Instance->zaridePlayerData.iapPacks.isRemoveAdPurchased);
    ShowStarterPack(IsStarterPackForSale());
}

void ShopView::ShowStarterPack(bool isShown) const {
    goIapStarterPack.SetActive(isShown);
}

void ShopView::OnItemPurchase(int productIndex) {
    core::SoundManager::PlayButtonSFX();
    IAPManager::Instance->OnItemPurchase(productIndex);
}

}  // namespace game::shop
