/*
 * Carries one seat through its turns, tying together a striker, a side of the board and a team. An
 * Init must run before the first turn. TurnStart or OnTurnResume opens a turn, HitStriker shoots
 * and TurnOver closes it; the variant hears of each start and end, and the game mode keeps the
 * clock. Input reaches the striker either directly or through the seat's own events, depending on
 * which wiring was registered. Coins and dues are passed on to the team.
 */
#include "game/rules/seats/BasePlayer.h"

#include "game/board/Carrom.h"
#include "game/board/actions/StrikerAimAction.h"
#include "game/board/assist/AimAssistManager.h"
#include "game/board/input/StrikerPowerView.h"
#include "game/board/result/ShotInfo.h"
#include "game/board/striker/PlayerSide.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/Trajectory.h"
#include "game/core/AssetManager.h"
#include "game/core/SoundManager.h"
#include "game/core/match/GameManager.h"
#include "game/core/match/PlayerManager.h"
#include "game/core/player/PlayerProfile.h"
#include "game/core/views/GameplayUIManager.h"
#include "game/economy/catalogue/StrikerAndPucksManager.h"
#include "game/rules/modes/BaseGameMode.h"
#include "game/rules/seats/PlayerCoins.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/rules/variants/BaseCarromGame.h"
#include "game/screens/match/GameplayView.h"
#include "game/screens/match/PlayerTeamView.h"

namespace game::rules {
namespace {

using board::AimAssistManager;
using board::Striker;

core::GameManager& Game() {
    return *core::GameManager::Instance;
}

}  // namespace

void BasePlayer::OnEnable() {
    // Seats of other types, such as the computer's, do not react to aim help.
    const bool isPerson = type == core::PlayerType::OFFLINE || type == core::PlayerType::ONLINE;
    if (!isPerson || !Game().IsOnlineGame()) return;
    AimAssistManager::onAimAssistEnable.Add(this, &BasePlayer::ShowAimGuide);
    AimAssistManager::onAimAssistConsumed.Add(this, &BasePlayer::HideAimGuide);
}

void BasePlayer::OnDisable() {
    AimAssistManager::onAimAssistEnable.Remove(this, &BasePlayer::ShowAimGuide);
    AimAssistManager::onAimAssistConsumed.Remove(this, &BasePlayer::HideAimGuide);
}

void BasePlayer::ShowAimGuide() {
    // The event can arrive before Init has given this seat a striker.
    if (striker) striker->trajectory->SetAimGuideState(true);
}

void BasePlayer::HideAimGuide() {
    if (striker) striker->trajectory->SetAimGuideState(false);
}

// ---- Setting up

Striker& BasePlayer::CreateStriker() {
    return core::PlayerManager::GenerateStriker(core::PlayerManager::Instance->prefabStriker);
}

void BasePlayer::Init(board::PlayerSide& newSide, int newIndex, PlayerTeam& newTeam) {
    striker = CreateStriker();
    // The rejoining Init below leaves this out, because the striker it reuses was listed when the
    // seat was first taken.
    newTeam.myStriker.push_back(striker);
    TakeSeat(newSide, newIndex, newTeam);
}

void BasePlayer::Init(board::PlayerSide& newSide, int newIndex, PlayerTeam& newTeam, bool /*isRejoin*/) {
    // Takes the striker that the match has kept for this index instead of making a second one.
    // `at` throws if the mode holds no striker for the seat.
    striker = Game().currentGameMode->playerStrikers.at(newIndex);
    TakeSeat(newSide, newIndex, newTeam);
}

void BasePlayer::Init(board::PlayerSide& newSide, int newIndex, Striker& ownStriker) {
    side = newSide;
    index = newIndex;
    striker = ownStriker;
    // The seat hands itself over here, so its side, index and striker are set before. This form
    // sets no team, and a caller that uses it alone has to do without one.
    striker->Init(*this);
    actionHandler->Init(*this);
}

void BasePlayer::TakeSeat(board::PlayerSide& newSide, int newIndex, PlayerTeam& newTeam) {
    team = newTeam;
    // The class name pins the call to this version even if a derived class overrides it. The team
    // is set first, so that the striker and the actions meet a seat that has one.
    BasePlayer::Init(newSide, newIndex, *striker);
    team->AddPlayer(*this);
}

void BasePlayer::ApplyCard(const core::PlayerProfile& card) {
    EquipStriker(card.strikerIndex, card.strikerLevel);
    ChangePlayerCoinSprites(card.puckIndex);
}

void BasePlayer::EquipStriker(int strikerId, int level) {
    const auto& catalogue = economy::StrikerAndPucksManager::Instance->strikerData;
    // The card may be another player's, and name a striker that this catalogue lacks.
    if (!catalogue.FindStriker(strikerId)) strikerId = 0;
    // The level stays the card's even when the striker was replaced: an unknown striker at level 3
    // becomes striker 0 at level 3.
    const economy::StrikerStats stats = catalogue.GetStriker(strikerId).StatsAtLevel(level);

    striker->mySpriteRenderer->sprite = core::AssetManager::At(core::AssetManager::Instance->strikerSprites, strikerId);
    striker->upperPowerLimit = catalogue.MaxPower(stats);
    striker->trajectory->InitTrajectory(catalogue.AimLength(stats));
    // The time belongs to the whole team, so the partner equipped last decides it unless the mode
    // sets its own afterwards. A seat without a team skips this.
    if (team) team->totalPlayerTime = catalogue.TurnTime(stats);
}

void BasePlayer::ChangePlayerCoinSprites(int puckIndex) {
    // The variant decides whether players may bring their own pucks; otherwise the choice on the
    // card has no effect.
    if (Game().currentCarromGame->IsPuckSpriteChange()) team->myCoins->SetSprites(puckIndex);
}

// ---- A turn

void BasePlayer::TurnStart(bool isFirstOfMatch) {
    isFirstTurn = isFirstOfMatch;
    isMyTurn = true;
    striker->trajectory->ResetTrajectory();
    // Aiming is switched on by the callback and not here, so the player cannot drag a striker that
    // is still being shown.
    striker->Show(Bind(this, &BasePlayer::ActivateInitialAction), true);
    ShowTurnOnPanel();
    Game().currentCarromGame->OnTurnStart();
    AnimateCamera();
    // The argument is the used share, not seconds: 0 grants the team's whole turn time.
    Game().currentGameMode->StartTimer(0, team);
    SetCoinsShining(true);
    core::SoundManager::PlayImpactStrikerPlace();
}

// Brings back a turn that had already begun. Unlike TurnStart it leaves `isFirstTurn` and the
// timer alone, and with no animation to wait for it switches aiming on directly.
void BasePlayer::RestoreTurn() {
    isMyTurn = true;
    striker->trajectory->ResetTrajectory();
    striker->ShowWithoutAnimation();
    ActivateInitialAction();
    ShowTurnOnPanel();
    Game().currentCarromGame->OnTurnResume();
    AnimateCamera();
}

void BasePlayer::OnTurnResume(float time) {
    RestoreTurn();
    // If the shot was played before the interruption, there is nothing left to aim, so the turn
    // closes without restarting the clock.
    if (Game().currentCarromGame->shotInfo->isTurnPlayed) {
        TurnOver();
    } else {
        // Here `time` is the number of seconds left, whereas StartTimer takes the share already
        // used.
        Game().currentGameMode->ResumeTimer(time, team);
    }
    SetCoinsShining(true);
}

void BasePlayer::TurnOver() {
    // The turn can be closed while the match is being left, when there is no mode any more.
    if (!Game().currentGameMode) return;
    isFirstTurn = false;
    isMyTurn = false;
    // Input is cut off before the variant hears of the end, so a late touch cannot move the
    // striker while the turn is being wound up.
    actionHandler->ActivateAction(actionHandler->nullAction);
    if (team->view) team->view->SetTurnEnd();
    Game().currentCarromGame->OnTurnEnd();
    SetCoinsShining(false);
    if (team->view) team->view->SetBorderAsDeactive();
    striker->Hide();
}

void BasePlayer::HitStriker(float power) {
    SetCoinsShining(false);
    striker->HitStriker(power);
    // Aim help lasts for one shot. The event is shared, so each subscribed seat hides its guide,
    // not just this one.
    AimAssistManager::RaiseOnAimAssistConsumed();
}

void BasePlayer::ActivateInitialAction() {
    actionHandler->ActivateAction(actionHandler->strikerAimAction);
}

// Shows the striker again within a turn: the timer, panel and turn flags stay as they are, and
// aiming returns through the callback.
void BasePlayer::ShowStriker() {
    striker->Show(Bind(this, &BasePlayer::ActivateInitialAction), false);
}

void BasePlayer::ShowTurnOnPanel() {
    // A team may have no panel, and the turn then goes on without one.
    if (!team->view) return;
    const int row = team->GetIndexOfPlayerInTeam(this);
    team->view->SetTurnStart(row);
    team->view->ShowTurnChangeAnimation(row);
}

void BasePlayer::SetCoinsShining(bool isShining) {
    board::Carrom::Instance->SetShining(team->coinType, isShining);
}

// ---- Input

board::StrikerPowerView* BasePlayer::PlacementSlider() const {
    const core::GameplayUIManager* screen = core::GameplayUIManager::Instance;
    // Null when no match screen exists; the callers then bind dragging on the board alone.
    return screen ? screen->gameplayView->strikerPowerView.Get() : nullptr;
}

// The direct wiring: touches go straight to the striker and the seat's events stay silent. Do not
// combine it with the two relays below, or one touch would reach the striker twice.
void BasePlayer::RegisterStrikerActions() {
    board::StrikerAimAction& aim = *actionHandler->strikerAimAction;
    aim.pointerUpActions.Add(striker.Get(), &Striker::OnDragRelease);
    aim.pointerDownActions.Add(striker.Get(), &Striker::CircleOnDrag);
    if (board::StrikerPowerView* slider = PlacementSlider()) {
        slider->sliderPower->actionsToCallOnDown.Add(striker.Get(), &Striker::CircleOnSliderPress);
        slider->sliderPower->actionsToCallOnUp.Add(striker.Get(), &Striker::OnSliderRelease);
    }
}

// Second half of the relayed wiring. Whoever raises these events moves the striker, so they need
// not come from a touch on this device.
void BasePlayer::RelayEventsToStriker() {
    onDragOver.Add(striker.Get(), &Striker::OnDragRelease);
    onDragStart.Add(striker.Get(), &Striker::CircleOnDrag);
    onSliderPress.Add(striker.Get(), &Striker::CircleOnSliderPress);
    onSliderPressOver.Add(striker.Get(), &Striker::OnSliderRelease);
}

// First half of the relayed wiring: a touch raises the seat's event, which other listeners such as
// AimGuidance hear too.
void BasePlayer::RelayInputToEvents() {
    board::StrikerAimAction& aim = *actionHandler->strikerAimAction;
    aim.pointerUpActions.Add(this, &BasePlayer::RaiseOnDragOver);
    aim.pointerDownActions.Add(this, &BasePlayer::RaiseOnDragStart);
    if (board::StrikerPowerView* slider = PlacementSlider()) {
        slider->sliderPower->actionsToCallOnDown.Add(this, &BasePlayer::RaiseOnSliderPress);
        slider->sliderPower->actionsToCallOnUp.Add(this, &BasePlayer::RaiseOnSliderPressOver);
    }
}

// Undoes both wirings, so the caller need not know which one was used. It must run while `striker`
// is still the one that was bound, because the handlers are found by that object.
void BasePlayer::DeregisterStrikerActions() {
    const auto unbindInput = [this](Event<>& input) {
        input.RemoveAll(striker);
        input.RemoveAll(this);
    };
    unbindInput(actionHandler->strikerAimAction->pointerUpActions);
    unbindInput(actionHandler->strikerAimAction->pointerDownActions);
    if (board::StrikerPowerView* slider = PlacementSlider()) {
        unbindInput(slider->sliderPower->actionsToCallOnDown);
        unbindInput(slider->sliderPower->actionsToCallOnUp);
    }
    // Removes just the striker's handlers; other listeners on these events, such as AimGuidance,
    // take themselves off.
    for (Event<>* relay : {&onDragOver, &onDragStart, &onSliderPress, &onSliderPressOver}) relay->RemoveAll(striker);
}

// ---- Credits and penalties

void BasePlayer::AddCoins(const std::vector<Ref<board::Coin>>& coinsToAdd) {
    // The seat names itself in this and the calls below, so the team can tell which partner a coin
    // or a due belongs to.
    team->AddCoins(coinsToAdd, this);
}

void BasePlayer::AddCoin(board::Coin& coin) {
    team->AddCoin(coin, this);
}

void BasePlayer::Due() {
    team->Due(this);
}

void BasePlayer::DuePointBased() {
    team->DuePointBased(this);
}

}  // namespace game::rules
