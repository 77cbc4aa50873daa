/*
 * Runs the scene's main screen, above all the balance in the top bar and the title that gives way
 * to it. A reward is in the player's record before it is shown, so `ShowTopBar` subtracts it and
 * `RewardCountCoroutine` counts from the shown numbers back up to the record. Two routine handles
 * keep the count and the title's return apart, so that either can be restarted alone.
 */
#include "game/challenge/luckyshot/ChallengeSceneMainView.h"

#include "game/board/input/InputButtonUI.h"
#include "game/board/input/StrikerPowerView.h"
#include "game/challenge/luckyshot/ChallengeSceneManager.h"
#include "game/challenge/luckyshot/ChallengeUIManager.h"
#include "game/challenge/luckyshot/LuckyShotView.h"
#include "game/core/data/DataManager.h"
#include "game/core/views/PopUpAnimation.h"
#include "game/shop/results/CommonWinLoseAnimation.h"

namespace game::challenge {
namespace {

core::ZaridePlayerData& Record() {
    return core::DataManager::Instance->zaridePlayerData;
}

// `std::stoi` throws when the text doesn't begin with a number or the number doesn't fit an `int`;
// the count then starts from 0.
int ShownNumber(const Text& text) {
    try {
        return std::stoi(text.GetText());
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

ChallengeSceneMainView::ChallengeSceneMainView(GameObject& object) : BaseView(object) {
    inputButtonUI = Find("inputButton").Add<board::InputButtonUI>();
    strikerPowerView = Find("controls").Spawn<board::StrikerPowerView>();
    challengeSceneMessageView = object.Spawn<shop::CommonWinLoseAnimation>();
    GameObject& over = gameObject.Parent()->Load("luckyshot/ChallengeSceneTopBar");
    topBar = over;
    backButton = over.Find("backButton");
    textCoins = over.Find("textCoins");
    textGems = over.Find("textGems");
    // It comes down from beyond the top edge, clear of the rings' rewards below it, which leave as it comes.
    topBarAnim = over.Find("topBar").Add<core::PopUpAnimation>(core::PopUpMotion::Slide({0, 220}, false));
    gemsImage = over.Find("gemsImage");
    coinsImage = over.Find("coinsImage");
    backButton.OnClick(this, &ChallengeSceneMainView::OnBack);
}

void ChallengeSceneMainView::Update() {
    // The back key obeys the same limits as the button: hiding the button during a shot blocks the
    // key too.
    if (Input().backWentDown && !core::PopUpAnimation::isPanelOn && backButton.IsActive()) OnBack();
}

void ChallengeSceneMainView::ShowTopBar(const BaseLuckyShotReward& reward) {
    if (reward.rewardType == core::RewardType::COINS) ShowTopBar(reward.amountOfReward, 0);
    if (reward.rewardType == core::RewardType::GEMS) ShowTopBar(0, reward.amountOfReward);
}

void ChallengeSceneMainView::ShowTopBar(int coinsReward, int gemsReward) {
    // A title still waiting to return from an earlier hide would otherwise appear on top of the
    // balance.
    titleReturn.Stop();
    title.SetActive(false);
    topBarAnim->CancelHide();
    topBarAnim->ShowView();
    // With 1500 coins in the record and a reward of 500, the bar opens at 1000.
    textCoins.SetNumber(Record().coins - coinsReward);
    textGems.SetNumber(Record().gems - gemsReward);
}

void ChallengeSceneMainView::HideTopBar() {
    topBarAnim->HideView();
    Restart(titleReturn, BringBackTitle());
}

// While the balance fades, the two would show through each other.
Routine ChallengeSceneMainView::BringBackTitle() {
    co_await Until([this] { return !topBarAnim->gameObject.IsActive(); });
    title.SetActive(true);
}

void ChallengeSceneMainView::StartCountCoroutine(float seconds) {
    Restart(count, RewardCountCoroutine(seconds));
}

Routine ChallengeSceneMainView::RewardCountCoroutine(float seconds) {
    const int coinsFrom = ShownNumber(textCoins);
    const int gemsFrom = ShownNumber(textGems);
    const float rate = 1 / seconds;
    // The step is a share of the whole way: over 2 seconds `rate` is 0.5, so a count from 1000 to
    // 1500 shows 1250 after one second. The record is read anew each frame.
    for (float i = 0; i < 1; i += rate * Time::DeltaTime()) {
        textCoins.SetNumber(static_cast<int>(Lerp(float(coinsFrom), float(Record().coins), i)));
        textGems.SetNumber(static_cast<int>(Lerp(float(gemsFrom), float(Record().gems), i)));
        co_await NextFrame();
    }
    // The loop ends without drawing the full share, and its casts cut off fractions, so the exact
    // totals are written once more.
    textCoins.SetNumber(Record().coins);
    textGems.SetNumber(Record().gems);
}

void ChallengeSceneMainView::OnBack() {
    if (ChallengeSceneManager::Instance) Mode().OnModeEnd();
}

// The screens are spawned here but `Instance` is set in `Awake`, so they can't be reached through
// it before then.
ChallengeUIManager::ChallengeUIManager(GameObject& object) : Component(object) {
    panelChallengeSceneMainView = object.Spawn<ChallengeSceneMainView>();
    panelLuckyShotView = object.Spawn<LuckyShotView>();
}

}  // namespace game::challenge
