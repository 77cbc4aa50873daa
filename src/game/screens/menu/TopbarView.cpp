/*
 * Mirrors the player's record and leads to the profile, the shop and the settings. SetData copies
 * the record from DataManager into the widgets, once on enabling and again at each
 * onUpdatePlayerData event. The two add buttons share OpenShop, a coroutine that brings the menu
 * back if the room selection has replaced it, then opens the shop at the wanted section.
 */
#include "game/screens/menu/TopbarView.h"

#include "game/core/EventManager.h"
#include "game/core/SoundManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/views/CommonUIManager.h"
#include "game/core/views/UIManager.h"
#include "game/screens/menu/BottomButtonAnimation.h"
#include "game/screens/menu/MainView.h"
#include "game/screens/profile/PlayerProfileView.h"
#include "game/screens/rooms/RoomSelection.h"
#include "game/screens/settings/SettingsView.h"
#include "game/shop/rewards/CoinLerpAnimation.h"
#include "game/shop/tab/ShopView.h"

namespace game::screens {

using core::DataManager;
using core::UIManager;

TopbarView::TopbarView(GameObject& object) : BaseView(object) {
    textCoinLerpAnimation = textCoins->Add<shop::CoinLerpAnimation>();
    textGemsLerpAnimation = textGems->Add<shop::CoinLerpAnimation>();
    Button(Find("buttonProfile")).OnClick(this, OnShowProfile);
    Button(Find("buttonAddCoins")).OnClick(this, &TopbarView::OnAddCoins);
    Button(Find("buttonAddGems")).OnClick(this, &TopbarView::OnAddGems);
    Button(Find("buttonSettings")).OnClick(this, OnSettings);
}

void TopbarView::OnEnable() {
    // Picks up changes made while the bar was disabled and not listening.
    SetData();
    core::EventManager::onUpdatePlayerData.Add(this, &TopbarView::SetData);
}

void TopbarView::OnDisable() {
    core::EventManager::onUpdatePlayerData.RemoveAll(this);
}

void TopbarView::SetData() {
    const core::ZaridePlayerData& record = DataManager::Instance->zaridePlayerData;
    textCoins.SetNumber(record.coins);
    textGems.SetNumber(record.gems);
    imagePlayerProfile.Set("level", record.xpLevel);
    imagePlayerProfile.SetSprite(DataManager::Instance->playerData.spritePicture);
}

Routine TopbarView::OpenShop(int section) {
    UIManager& menu = *UIManager::Instance;
    // HomeView opens the room selection with the main view hidden, so the two are swapped back
    // before a tab is chosen.
    if (menu.panelRoomSelectionView->gameObject.IsActive()) {
        menu.panelRoomSelectionView->HideView();
        menu.panelMainView->ShowView();
    }
    co_await NextFrame();
    // MainView::ShowView selects the home tab, so the shop has to be selected after it.
    menu.panelMainView->bottomBar->OnButtonClick(MainView::kShopTab);
    menu.panelMainView->panelShopView->OnSelectViewArea(section);
}

void TopbarView::OnShowProfile() {
    core::SoundManager::PlayButtonSFX();
    core::CommonUIManager::Instance->panelPlayerProfileView->ShowView(DataManager::Instance->zaridePlayerData);
}

void TopbarView::OnSettings() {
    core::SoundManager::PlayButtonSFX();
    UIManager::Instance->panelSettingsView->ShowView();
}

}  // namespace game::screens
