/*
 * Builds the home page and routes its buttons to the room selection, the offline modes and the
 * shop. The chest timer is fed in two ways: ChestManager's time events go straight to SetTimer,
 * while a home panel update runs InitTimer only if isCallOnEnable asks for it. A new instance gets
 * its first refresh after a delay set in Start; each later enabling raises the update at once. The
 * request flags are static, so they can be set while the page is hidden.
 */
#include "game/screens/menu/HomeView.h"

#include "game/challenge/luckyshot/SkillShotUIButton.h"
#include "game/challenge/tutorial/ChestOnboarding.h"
#include "game/core/EventManager.h"
#include "game/core/SoundManager.h"
#include "game/core/Utility.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/PopUpAnimation.h"
#include "game/core/views/UIManager.h"
#include "game/economy/chests/ChestCheatPanel.h"
#include "game/economy/chests/ChestManager.h"
#include "game/rules/variants/FreeStyleCarromGame.h"
#include "game/screens/dialogs/QuitView.h"
#include "game/screens/menu/BottomButtonAnimation.h"
#include "game/screens/menu/Flipper.h"
#include "game/screens/menu/MainView.h"
#include "game/screens/offline/OfflineModesView.h"
#include "game/screens/rooms/RoomSelection.h"
#include "game/shop/chests/ChestUI.h"
#include "game/shop/chests/ChestUIPanel.h"
#include "game/shop/free/DailyRewardView.h"
#include "game/shop/free/FreeRewardHomeButtonUI.h"
#include "game/shop/offers/OfferButtons.h"
#include "game/shop/tab/ShopView.h"

namespace game::screens {
namespace {

using core::EventManager;
using core::GameManager;
using core::UIManager;
using economy::ChestManager;

constexpr float kFirstRefreshDelay = 0.5f;

}  // namespace

HomeView::HomeView(GameObject& object) : BaseView(object) {
    Button(Find("buttonCarrom")).OnClick(this, &HomeView::OnPlayBlackAndWhiteCarromGame);
    Button(Find("buttonDiscPool")).OnClick(this, &HomeView::OnPlayDiscPool);
    Button(Find("buttonFreeStyle")).OnClick(this, &HomeView::OnPlayFreeStyle);
    Button(Find("button2v2")).OnClick(this, &HomeView::On2v2);
    Button(Find("buttonOfflineModes")).OnClick(this, &HomeView::OnModeButtonClick);

    const Button cheat(Find("buttonChestCheat"));
    cheat.SetActive(core::Utility::IsDeveloperMode());
    cheat.OnClick(this, &HomeView::OpenChestCheatPanel);

    for (const core::ChestType type :
         {core::ChestType::BRONZE, core::ChestType::SILVER, core::ChestType::GOLD, core::ChestType::EPIC})
        Find("chestRow").Spawn<shop::ChestUI>(type);
    chestUIPanel = Find("chestTimerSlot").Spawn<shop::ChestUIPanel>();

    Find("luckyShotSlot").Spawn<challenge::SkillShotUIButton>();

    Find("freeRewardSlot").Spawn<shop::FreeRewardHomeButtonUI>();
    Button(Find("starterPackSlot").Load("shop/StarterPackButton")).OnClick(this, &HomeView::OnStaterPackClick);
    GameObject& flipper = Find("flipperButton");
    GameObject& dailyDeal = flipper.Spawn<shop::DailyDealUIButton>().gameObject;
    // Flipper takes both buttons in its constructor, so they are spawned under its object first.
    flipper.Add<Flipper>(dailyDeal, flipper.Spawn<shop::LimitedTimeUIButton>().gameObject);
}

void HomeView::OnEnable() {
    isEnable = true;
    Find("starterPackSlot").SetActive(shop::ShopView::IsStarterPackForSale());
    ChestManager::onTimeChange.Add(this, &HomeView::SetTimer);
    EventManager::onHomePanelUpdate.Add(this, &HomeView::OnHomePanelUpdate);
    // A new instance skips this because OnFirstRefresh raises the event after its delay. The
    // subscription above comes first, so this view hears the event it raises itself.
    if (!std::exchange(isNewInstance, false)) EventManager::RaiseOnHomePanelUpdate();
}

void HomeView::Start() {
    challenge::ChestOnboarding::Instance->CheckForOnboardingState();
    Invoke(kFirstRefreshDelay, [this] { OnFirstRefresh(); });
}

void HomeView::OnFirstRefresh() {
    EventManager::RaiseOnHomePanelUpdate();
    // Runs unconditionally here, whereas OnHomePanelUpdate, reached through the event just raised,
    // needs isCallOnEnable to be set.
    InitTimer();
    challenge::ChestOnboarding::Instance->CheckForOnboarding();
}

void HomeView::OnDisable() {
    isEnable = false;
    ChestManager::onTimeChange.RemoveAll(this);
    EventManager::onHomePanelUpdate.RemoveAll(this);
}

void HomeView::Update() {
    // While a pop-up is open the back key does nothing here.
    if (!Input().backWentDown || core::PopUpAnimation::isPanelOn || !isEnable) return;
    UIManager& menu = *UIManager::Instance;
    BottomButtonAnimation& bar = *menu.panelMainView->bottomBar;
    // Back leads to the home tab first; only from there does it offer to quit.
    if (bar.CurrentIndex() == MainView::kHomeTab) {
        menu.panelQuitView->ShowView();
    } else {
        bar.OnButtonClick(MainView::kHomeTab);
    }
}

void HomeView::OnPlayFreeStyle() {
    // Chosen before OnPlay, which opens the room selection at once.
    GameManager::Instance->freeStyleCarromGame->SelectFreeStyleMode(core::FreeStyleMode::BLACK_AND_WHITE);
    OnPlay(core::CarromGame::FREE_STYLE, core::GameType::OneVsOne);
}

void HomeView::OnPlay(core::CarromGame carromGame, core::GameType gameType) {
    core::SoundManager::PlayButtonSFX();
    GameManager::Instance->SetOnlineGameType(carromGame, gameType);
    GameManager::Instance->matchMode = core::MatchMode::NORMAL;
    UIManager::Instance->panelRoomSelectionView->ShowView();
    // Hides this page too, since MainView::HideView takes panelHomeView with it.
    UIManager::Instance->panelMainView->HideView();
}

void HomeView::OnModeButtonClick() {
    core::SoundManager::PlayButtonSFX();
    GameManager::Instance->matchMode = core::MatchMode::NORMAL;
    UIManager::Instance->panelOfflineModesView->ShowView();
}

void HomeView::OnStaterPackClick() {
    UIManager::Instance->panelMainView->bottomBar->OnButtonClick(MainView::kShopTab);
    UIManager::Instance->panelMainView->panelShopView->ShowGemsItems();
}

void HomeView::OnDailyReward() {
    UIManager::Instance->panelDailyRewardView->ShowView();
}

void HomeView::OpenChestCheatPanel() {
    // Built on first use and kept, so later presses only show it again. It hangs under the
    // UIManager's object, not under this page.
    if (!chestCheatPanel) chestCheatPanel = UIManager::Instance->gameObject.Spawn<economy::ChestCheatPanel>();
    chestCheatPanel->gameObject.SetActive(true);
}

void HomeView::OnHomePanelUpdate() {
    if (!isEnable || !isCallOnEnable) return;
    // Cleared so that one request is used up by one refresh.
    isCallOnEnable = false;
    InitTimer();
}

void HomeView::SetTimer(const std::string& time) {
    const ChestManager& chests = *ChestManager::Instance;
    // Converted to seconds to match the remaining time: with a reset window of 60 minutes and 900
    // seconds left, the fraction is 900 / 3600 = 0.25.
    const std::chrono::duration<float> window = std::chrono::minutes(chests.numberOfMinutesToReset);
    chestUIPanel->SetTime(time, InverseLerp(0, window.count(), static_cast<float>(chests.GetRemainingSeconds())));
}

void HomeView::InitTimer() {
    // A negative remainder is shown as zero, and fractions are cut off, so 59.9 becomes 59.
    SetTimer(core::Utility::GetTime(
        static_cast<std::int64_t>(std::max(0.0, ChestManager::Instance->GetRemainingSeconds()))));
    OnTimerInit();
}

// A running timer always goes through the animation, a stopped one only if isShowAnim asked for
// it; otherwise ChestTimer sets the stopped state directly. The request is cleared on either path,
// so it serves once.
void HomeView::OnTimerInit() {
    const bool isTimerOn = ChestManager::Instance->IsTimerOn();
    if (isTimerOn || isShowAnim) {
        chestUIPanel->ChestTimerAnimation(isTimerOn);
    } else {
        chestUIPanel->ChestTimer(false);
    }
    isShowAnim = false;
}

void HomeView::ShowTimerPanelAnim(bool state) {
    // Stored even when the page is disabled, so the next OnTimerInit finds it. Being static, this
    // method reaches the page through UIManager.
    isShowAnim = state;
    if (UIManager::Instance && isEnable) UIManager::Instance->panelHomeView->OnTimerInit();
}

}  // namespace game::screens
