/*
 * Runs the lesson's three steps: placing the striker, aiming with power and pocketing a coin. Each
 * step hooks its callbacks onto the shared slider, the seat's actions or the pocket event when it
 * starts, and takes them off again before it hands its result to BaseTutorialStep. In the two
 * shooting steps a pocketed coin sets the result, the stop of all coins brings the striker back,
 * and only then is the result reported. A repeated attempt therefore has to hook everything up
 * anew. The helpers at the top go through TutorialManager::Instance and
 * TutorialUIManager::Instance, so both must be set before a step runs.
 */
#include "game/challenge/tutorial/TutorialSteps.h"

#include "engine/render/ParticleSystem.h"
#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/board/actions/ActionHandler.h"
#include "game/board/input/StrikerPowerView.h"
#include "game/board/striker/PlayerSide.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/StrikerButton.h"
#include "game/challenge/tutorial/TutorialCarromHole.h"
#include "game/challenge/tutorial/TutorialPlayer.h"
#include "game/challenge/tutorial/TutorialViews.h"
#include "game/core/Utility.h"

namespace game::challenge {
namespace {

using board::Carrom;

constexpr float kCoinSettleSeconds = 0.5f;
constexpr float kMiddle = 0.5f;

TutorialManager& Lesson() {
    return *TutorialManager::Instance;
}

TutorialPlayer& Seat() {
    return *Lesson().tutorialPlayer;
}

board::Striker& SeatStriker() {
    return *Seat().striker;
}

TutorialView& View() {
    return *TutorialUIManager::Instance->tutorialView;
}

board::StrikerPowerView& PowerView() {
    return *View().strikerPowerView;
}

board::SliderCustom& Slider() {
    return *PowerView().sliderPower;
}

void SetStrikerTouchable(bool isTouchable) {
    SeatStriker().strikerButton->isInteractable = isTouchable;
}

void ActivateAim() {
    board::ActionHandler& actions = *Seat().actionHandler;
    actions.ActivateAction(actions.strikerAimAction);
}

/// The seat's actions, when they are the lesson's kinds.
template <class Aim, class Power>
void TakeActions(Ref<Aim>& aim, Ref<Power>& power) {
    // A cast to the wrong kind gives null, and the steps use both results without a check, so the
    // seat must carry the lesson's own actions.
    const board::ActionHandler& actions = *Seat().actionHandler;
    aim = dynamic_cast<Aim*>(actions.strikerAimAction.Get());
    power = dynamic_cast<Power*>(actions.strikerPowerAction.Get());
}

/// The lesson's coin, listed among the coins in play so that the shot ends only once it rests.
board::Coin& ListCoinInPlay() {
    Carrom& carrom = *Carrom::Instance;
    board::Coin& coin = *carrom.allCoins.front();
    // Compared by address, so a coin that is still listed is not entered twice.
    if (std::ranges::find(carrom.coins, &coin, &Ref<board::Coin>::Get) == carrom.coins.end())
        carrom.coins.emplace_back(coin);
    return coin;
}

}  // namespace

// ---- Placing

void DragPositionStep::OnExecuteTutorialStep() {
    TutorialManager& lesson = Lesson();
    lesson.gameplayAnimation->AddClip(gameplayStrikerClip, "Striker Slide");
    lesson.gameplayAnimation->AddClip(placeStrikerAnimation, "Place Anim");

    // The board's clip moves the slider's demonstration too.
    glowAnimation.SetActive(true);
    View().handImage.SetActive(true);
    View().handleImage.SetActive(true);
    View().sliderCaption.SetActive(false);
    lesson.gameplayAnimation->Play("Striker Slide");

    // Only the demonstration may show: the striker's ring and shadow on the baseline would read as a second striker.
    SeatStriker().SetLookShown(false);
    PowerView().imageStrikerHandle.SetActive(false);

    Slider().isInteractable = true;
    Slider().actionsToCallOnDown.Add(this, &DragPositionStep::StopAnimation);
    // Cleared before adding, so that running the step again leaves one listener and a release
    // completes the step once.
    PowerView().onSliderChangeOver.RemoveAll(this);
    PowerView().onSliderChangeOver.Add(this, &DragPositionStep::OnUpMouse);
    BaseTutorialStep::OnExecuteTutorialStep();
}

// Runs when the slider is pressed: the real striker and handle take the demonstration's place, and
// the wait for the placing hint begins.
void DragPositionStep::StopAnimation() {
    TutorialManager& lesson = Lesson();
    glowAnimation.SetActive(false);
    SeatStriker().SetLookShown(true);
    PowerView().imageStrikerHandle.SetActive(true);
    lesson.gameplayAnimation->Stop();
    lesson.animationParent->SetPosition(Seat().side->GetPosition());
    View().ResetAnimationSprites();
    lesson.ResetSprites();
    // A second press must restart the wait from zero; without this two watchers would run side by
    // side.
    StopAllCoroutines();
    StartCoroutine(WatchPlacement());
}

// Held in the middle long enough, the handle snaps there and the striker follows, as if let go.
Routine DragPositionStep::WatchPlacement() {
    co_await Seconds(tapPositionAnimWaitTime);
    Lesson().gameplayAnimation->Play("Place Anim");
    // With a value of 0.5 and an offset of 0.05, anything from 0.45 to 0.55 ends the wait. With
    // the default offset of 0 only exactly 0.5 does.
    co_await Until([this] { return std::abs(Slider().value - finalPlaceValue) <= finalPlaceValueOffset; });
    Lesson().gameplayAnimation->Stop();
    Lesson().ResetSprites();
    // The snap comes first, so that the release happens with the handle already in the middle.
    PowerView().SetSliderPosAt(kMiddle);
    Slider().OnUp(nullptr);
}

// Passes wherever the slider was let go. The watcher is stopped first, or it could still snap the
// handle after the step is over.
void DragPositionStep::OnUpMouse() {
    StopAllCoroutines();
    Lesson().gameplayAnimation->Stop();
    View().ResetAnimationSprites();
    Lesson().ResetSprites();
    OnTutorialStepComplete(true);
}

void DragPositionStep::OnTutorialStepComplete(bool result) {
    Slider().isInteractable = false;
    Slider().actionsToCallOnDown.Remove(this, &DragPositionStep::StopAnimation);
    PowerView().onSliderChangeOver.RemoveAll(this);
    BaseTutorialStep::OnTutorialStepComplete(result);
}

// ---- Aiming with power

void DragAimPowerStep::OnExecuteTutorialStep() {
    // The base step is not started here but in OnPuckAnimComplete, once the coin has arrived.
    StartCoroutine(BringCoin());
}

void DragAimPowerStep::TakeCoin() {
    activeCoin = ListCoinInPlay();
}

Routine DragAimPowerStep::BringCoin() {
    co_await Seconds(kCoinSettleSeconds);
    TakeCoin();
    activeCoin->Activate(Vec2(0));
    co_await Seconds(kCoinSettleSeconds);
    // The coin slides from the board's origin to its place, and the callback then opens the
    // attempt to the player.
    activeCoin->Activate(Vec2(0), coinPositionToKeep, Bind(this, &DragAimPowerStep::OnPuckAnimComplete));
}

void DragAimPowerStep::OnPuckAnimComplete() {
    Lesson().gameplayAnimation->AddClip(animationToShow, "Striker Aim Power");
    // Must come before RegisterActions, which hooks into both actions.
    TakeActions(tutorialStrikerAimAction, tutorialStrikerPowerAction);
    result = false;
    SetHoleIndication(true);
    StartAnimation();
    // On the first attempt aiming is already under way, so the slider stays as the placing left it: locked.
    ActivateAim();
    SetStrikerTouchable(true);
    RegisterActions();
    BaseTutorialStep::OnExecuteTutorialStep();
}

// An index outside the list, such as -1, lights nothing. With four holes, 0 to 3 are valid.
void DragAimPowerStep::SetHoleIndication(bool isOn) const {
    const auto& holes = Carrom::Instance->holes;
    if (holeIndexToPocket >= 0 && holeIndexToPocket < std::ssize(holes))
        holes[holeIndexToPocket]->holeIndicationEffect->gameObject.SetActive(isOn);
}

void DragAimPowerStep::DisableCarromHoleIndication() {
    SetHoleIndication(false);
}

// Reads the striker's and the coin's positions at each call, so a replay after the player has
// moved the striker starts from the new place and points at the coin from there.
void DragAimPowerStep::StartAnimation() {
    TutorialManager& lesson = Lesson();
    const Vec2 from = SeatStriker().gameObject.Position();
    lesson.animationParent->SetPosition(from);
    lesson.animationParent->SetRotation(
        core::Utility::Angle360({0, 1}, Normalized(activeCoin->gameObject.Position() - from), {-1, 0}));
    lesson.gameplayAnimation->clip = "Striker Aim Power";
    lesson.gameplayAnimation->Play();
}

// Also cancels a replay that is still waiting, so the demonstration does not start under the
// player's finger.
void DragAimPowerStep::StopAnimation() {
    waitAnimCo.Stop();
    Lesson().gameplayAnimation->Stop();
    Lesson().ResetSprites();
}

// One replay at most is pending. With a wait of 3 seconds and releases at seconds 1 and 2, it
// plays at second 5, not at 4.
void DragAimPowerStep::StartWaitAnimation() {
    waitAnimCo.Stop();
    waitAnimCo = Invoke(animationWaitTime, [this] { StartAnimation(); });
}

// Slider and striker behave alike: a press stops the demonstration and a release starts the idle
// wait. The power action's two callbacks are single slots that are assigned, not added to, which
// is why DeregisterActions empties them instead of removing a listener.
void DragAimPowerStep::RegisterActions() {
    TutorialCarromHole::onCoinPocket.Add(this, &DragAimPowerStep::OnCoinPocket);
    Slider().actionsToCallOnDown.Add(this, &DragAimPowerStep::StopAnimation);
    Slider().actionsToCallOnUp.Add(this, &DragAimPowerStep::StartWaitAnimation);
    tutorialStrikerAimAction->pointerDownActions.Add(this, &DragAimPowerStep::StopAnimation);
    tutorialStrikerAimAction->pointerUpActions.Add(this, &DragAimPowerStep::StartWaitAnimation);
    tutorialStrikerPowerAction->onAllCoinStopAction = Bind(this, &DragAimPowerStep::OnStrikerStop);
    tutorialStrikerPowerAction->onActivate = Bind(this, &DragAimPowerStep::DisableCarromHoleIndication);
}

void DragAimPowerStep::DeregisterActions() {
    TutorialCarromHole::onCoinPocket.RemoveAll(this);
    Slider().actionsToCallOnDown.RemoveAll(this);
    Slider().actionsToCallOnUp.RemoveAll(this);
    tutorialStrikerAimAction->pointerDownActions.RemoveAll(this);
    tutorialStrikerAimAction->pointerUpActions.RemoveAll(this);
    tutorialStrikerPowerAction->onAllCoinStopAction = {};
    tutorialStrikerPowerAction->onActivate = {};
}

void DragAimPowerStep::OnStrikerStop() {
    activeCoin->Deactivate();
    // The result is read when the striker is back, not when this callback is made.
    SeatStriker().ShowStrikerFromPos([this] { OnTutorialStepComplete(result); });
}

void DragAimPowerStep::OnTutorialStepComplete(bool passed) {
    // The player's last release may have left the idle wait running, and it would play the
    // demonstration after the step has ended.
    waitAnimCo.Stop();
    Carrom::Instance->RemoveCoin(*activeCoin);
    DeregisterActions();
    SetStrikerTouchable(false);
    BaseTutorialStep::OnTutorialStepComplete(passed);
}

// Sets up another attempt without the slide: the coin goes straight to its place, while the clip
// and the actions found in the first attempt are used again.
void DragAimPowerStep::OnReExecuteTutorialStep() {
    TutorialManager::LogWhileNew("Tutorial_Step_Fail");
    result = false;
    TakeCoin();
    activeCoin->Activate(coinPositionToKeep);
    SetHoleIndication(true);
    SeatStriker().gameObject.SetLocalScale(1);
    // After the shot the power action is current, so this shows the slider, free to move now.
    ActivateAim();
    SetStrikerTouchable(true);
    // Has to precede StartAnimation, which takes its starting point from the striker's position.
    tutorialStrikerAimAction->SetStrikerPosition(kMiddle);
    StartAnimation();
    RegisterActions();
    PowerView().SetSliderPosAt(kMiddle);
    View().tutorialMessageView->ShowView(retryMessage, midMessage, bottomMessage);
}

// ---- Pocketing

void CoinPocketTutorialStep::OnExecuteTutorialStep() {
    TakeActions(tutorialStrikerAimAction, tutorialStrikerPowerAction);
    StartAttempt();
    BaseTutorialStep::OnExecuteTutorialStep();
}

// Shared by the first attempt and the repeats. It hooks up what OnTutorialStepComplete takes off,
// and needs the actions that TakeActions found.
void CoinPocketTutorialStep::StartAttempt() {
    result = false;
    ActivateAim();
    TutorialCarromHole::onCoinPocket.Add(this, &CoinPocketTutorialStep::OnCoinPocket);
    activeCoin = ListCoinInPlay();
    activeCoin->Activate(coinPositionToKeep);
    SetStrikerTouchable(true);
    tutorialStrikerPowerAction->onAllCoinStopAction = Bind(this, &CoinPocketTutorialStep::OnAllCoinStop);
}

// The result goes on through CheckForResult once the striker is back, so a coin that drops at any
// time before the stop counts.
void CoinPocketTutorialStep::OnAllCoinStop() {
    SeatStriker().ShowStrikerFromPos(Bind(this, &CoinPocketTutorialStep::CheckForResult));
}

// A coin that stopped short stays where it lies until the next attempt puts it back.
void CoinPocketTutorialStep::OnTutorialStepComplete(bool passed) {
    TutorialCarromHole::onCoinPocket.RemoveAll(this);
    SetStrikerTouchable(false);
    tutorialStrikerPowerAction->onAllCoinStopAction = {};
    Carrom::Instance->RemoveCoin(*activeCoin);
    BaseTutorialStep::OnTutorialStepComplete(passed);
}

void CoinPocketTutorialStep::OnReExecuteTutorialStep() {
    // Only the top line changes for a repeat; the middle and bottom lines stay those of the step.
    View().tutorialMessageView->ShowView(retryMessage, midMessage, bottomMessage);
    StartAttempt();
}

}  // namespace game::challenge
