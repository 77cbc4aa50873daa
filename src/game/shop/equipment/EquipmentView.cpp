/*
 * Keeps the cards of the striker and puck panels in step with the inventory and the catalogue.
 * Enabling the view subscribes it to panel and page events and refreshes the panels; disabling it
 * drops the subscriptions. A panel refresh runs `UpdateCards`, which updates existing cards and
 * spawns missing ones, and then `Arrange`, which orders the owned ones. Toggles and page changes
 * also decide when an item's new mark ends.
 */
#include "game/shop/equipment/EquipmentView.h"

#include "game/core/AssetManager.h"
#include "game/core/EventManager.h"
#include "game/core/SoundManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/GameManager.h"
#include "game/core/text/RTLConverter.h"
#include "game/core/views/PopUpAnimation.h"
#include "game/economy/catalogue/StrikerAndPucksManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/screens/menu/MainView.h"
#include "game/services/telemetry/FlurryManager.h"
#include "game/shop/equipment/EquipmentUIButton.h"
#include "game/shop/equipment/PuckShopItem.h"
#include "game/shop/equipment/StrikerShopItem.h"

namespace game::shop {
namespace {

using core::EventManager;
using economy::InventoryManager;
using economy::StrikerAndPucksManager;
using Cards = std::vector<Ref<ShopItem>>;
using Items = std::vector<const economy::BaseItemInfo*>;

constexpr float kPressedScale = 0.96f;

// The order of this list matters, because `Arrange` turns it into the order of the cards.
Items OwnedStrikers() {
    Items items;
    for (const auto& striker : InventoryManager::Instance->strikerInventoryInfos)
        items.push_back(&striker->GetMyStrikerInfo());
    return items;
}

Items OwnedPucks() {
    Items items;
    for (const auto& puck : InventoryManager::Instance->puckInventoryInfos) items.push_back(&puck->GetMyPuckInfo());
    return items;
}

// Empty references are skipped, because `Arrange` can meet them when `UpdatePuckShopItems` has
// returned early without removing them.
ShopItem* FindCard(const Cards& cards, int itemId) {
    const auto found = std::ranges::find_if(cards, [itemId](ShopItem* card) { return card && card->Id() == itemId; });
    return found == cards.end() ? nullptr : found->Get();
}

// `items` is taken by value: it arrives with the owned items, and the catalogue's shop items are
// appended to it. An owned item therefore gets a card even when `isInShop` is false. One that is
// both owned and in the shop still gets a single card, since `FindCard` finds the first on the
// second pass.
template <class Card, class Info>
void UpdateCards(Cards& cards, GameObject& parent, Items items, const std::vector<Info>& catalogue,
                 const std::vector<Sprite>& pictures) {
    // Has to come first, as the next loop dereferences every card left in the list.
    std::erase_if(cards, [](const ShopItem* card) { return card == nullptr; });
    for (ShopItem* card : cards) card->UpdateShopItem();

    for (const Info& info : catalogue) {
        if (info.isInShop) items.push_back(&info);
    }
    for (const economy::BaseItemInfo* item : items) {
        // An item without a picture gets no card: with 20 pictures, id 19 passes and id 20 is
        // skipped.
        if (item->itemId >= std::ssize(pictures) || FindCard(cards, item->itemId)) continue;
        // The card joins the list before `Init` runs on it, so a repeated id later in `items` is
        // recognised.
        cards.emplace_back(&parent.Spawn<Card>())->Init(*item);
    }
}

// The index advances only when a card is found, so the places have no gaps. With owned ids 7, 3
// and 5 and no card for 3, card 7 goes to place 0 and card 5 to place 1. Cards of items that are
// not owned end up behind them.
void Arrange(const Cards& cards, const Items& owned) {
    int place = 0;
    for (const economy::BaseItemInfo* item : owned) {
        if (ShopItem* card = FindCard(cards, item->itemId)) card->gameObject.SetSiblingIndex(place++);
    }
}

}  // namespace

EquipmentView::EquipmentView(GameObject& object, GameObject& popupParent) : BaseView(object), popupParent(popupParent) {
    BindToggle("toggleStrikers", true);
    BindToggle("togglePucks", false);
    Button(Find("buttonStrikerInfo")).OnClick(this, &EquipmentView::OnButtonClick_Info);
}

void EquipmentView::BindToggle(std::string_view name, bool isStrikers) {
    const Button toggle(Find(name));
    toggle.OnClick(this, [this, isStrikers] { OnTogglePanel(isStrikers); });
    auto& press = toggle->Add<EquipmentUIButton>();
    // The lambdas copy `toggle`, because the local is gone by the time a press arrives.
    press.downEvents.Add(this, [toggle] { toggle->SetLocalScale(kPressedScale); });
    press.upEvents.Add(this, [toggle] { toggle->SetLocalScale(1); });
}

void EquipmentView::OnEnable() {
    // An offline game neither subscribes nor fills the panels.
    if (core::GameManager::Instance->isOfflineGame) return;
    EventManager::onStrikerPanelUpdate.Add(this, &EquipmentView::UpdateStrikerPanel);
    EventManager::onPucksPanelUpdate.Add(this, &EquipmentView::UpdatePucksPanel);
    EventManager::onHomePageUpdate.Add(this, &EquipmentView::OnPageChange);
    // Events raised while the view was disabled did not reach it, so it catches up here.
    UpdateStrikerPanel();
    UpdatePucksPanel();
}

void EquipmentView::OnDisable() {
    EventManager::onStrikerPanelUpdate.RemoveAll(this);
    EventManager::onPucksPanelUpdate.RemoveAll(this);
    EventManager::onHomePageUpdate.RemoveAll(this);
}

void EquipmentView::UpdateStrikerShopItems() {
    UpdateCards<StrikerShopItem>(strikerItems, *strikersShopItemParent, OwnedStrikers(),
                                 StrikerAndPucksManager::Instance->strikerData.strikerInfos,
                                 core::AssetManager::Instance->strikerSprites);
}

void EquipmentView::UpdatePuckShopItems() {
    // The menu opens after every match, and few visits get as far as the pucks.
    if (!pucksPanel.IsActive()) return;
    UpdateCards<PuckShopItem>(puckItems, *pucksShopItemParent, OwnedPucks(),
                              StrikerAndPucksManager::Instance->pucksData.puckInfos,
                              core::AssetManager::Instance->puckShopSprites);
}

void EquipmentView::UpdateStrikerPanel() {
    UpdateStrikerShopItems();
    Arrange(strikerItems, OwnedStrikers());
}

// While the puck panel is hidden, the first call returns early and only the cards that already
// exist are arranged.
void EquipmentView::UpdatePucksPanel() {
    UpdatePuckShopItems();
    Arrange(puckItems, OwnedPucks());
}

// An item is new until the player leaves the panel that showed it.
void EquipmentView::ClearNewMarks() const {
    // Marks in the hidden panel are kept, since the player has not seen them on this visit.
    for (ShopItem* card : strikerPanel.IsActive() ? strikerItems : puckItems) {
        if (card) card->ClearNewMark();
    }
}

void EquipmentView::OnPageChange(int page) {
    // The exchange stores the new state and yields the old one, so marks are cleared only on the
    // step from this tab to another. Moving between two other tabs clears nothing.
    const bool wasInView = std::exchange(isInView, page == screens::MainView::kEquipmentTab);
    if (wasInView && !isInView) ClearNewMarks();
}

void EquipmentView::OnTogglePanel(bool isStrikers) {
    core::SoundManager::PlayButtonSFX();
    // Has to run before the panels are switched, because it picks its list by which panel is
    // active.
    ClearNewMarks();
    Widget(gameObject).Set("showsStrikers", isStrikers);
    strikerPanel.SetActive(isStrikers);
    pucksPanel.SetActive(!isStrikers);
    // Has to follow the switch, as `UpdatePuckShopItems` does nothing while its panel is inactive.
    isStrikers ? UpdateStrikerPanel() : UpdatePucksPanel();
}

void EquipmentView::OnButtonClick_Info() {
    core::SoundManager::PlayButtonSFX();
    // The popup is loaded at the first click and kept, so later clicks skip this setup and its
    // button is bound once.
    if (!strikerInfoPanel) {
        GameObject& popup = popupParent->Load("shop/StrikerInfoPanel");
        strikerInfoPanel = popup.Add<core::PopUpAnimation>();
        Button(popup.Find("buttonClose")).OnClick(this, &EquipmentView::HideStrikerInfoPanel);
        // Arabic lines begin on the right.
        for (const Ref<GameObject>& text : popup.FindAll("entryText")) text->Add<core::RTLConverter>();
    }
    // Runs at each opening, the first included, since the block above only adds the converters.
    for (const Ref<GameObject>& text : strikerInfoPanel->gameObject.FindAll("entryText"))
        text->Get<core::RTLConverter>()->SetRTL();
    strikerInfoPanel->ShowView();
}

void EquipmentView::HideStrikerInfoPanel() {
    // There is nothing to hide until the first click on the info button has loaded the popup.
    if (strikerInfoPanel) strikerInfoPanel->HideView();
}

// Changes only the index: the inventory is not stored and no card is refreshed here.
void EquipmentView::OnStrikerSelect(int index) {
    core::SoundManager::PlayButtonSFX();
    core::DataManager::Instance->strikerIndex = index;
}

void EquipmentView::OnCoinSelect(int index) {
    core::SoundManager::PlayButtonSFX();
    core::DataManager::Instance->puckIndex = index;
}

void EquipmentView::FireEvent_CardPurchase(std::string_view cardState, std::string_view cardType,
                                           std::string_view rarity) {
    services::FlurryManager::LogEvent("store_purchase",
                                      {{"card_type", cardType}, {"card_state", cardState}, {"rarity_type", rarity}});
}

}  // namespace game::shop
