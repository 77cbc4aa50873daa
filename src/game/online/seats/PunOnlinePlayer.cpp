/*
 * Connects a person's seat to the network. On the owner's device touches go out through the link's
 * sender; on the other copies the replay raises the same touch events. Neither TurnOver nor
 * OnTimeOver ends a turn: they cast a vote, the master's count calls OnForceTurnOver, and the call
 * which that sends comes back as ChangeTurn, where the base class's ending runs and the next turn
 * starts. Extra aiming time makes a similar round trip from request to grant.
 */
#include "game/online/seats/PunOnlinePlayer.h"

#include "game/board/actions/StrikerPowerAction.h"
#include "game/board/assist/AimAssistManager.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/Trajectory.h"
#include "game/core/match/GameManager.h"
#include "game/core/match/PlayerManager.h"
#include "game/online/room/NetworkManager.h"
#include "game/online/room/PunNetwork.h"
#include "game/online/room/RoomCalls.h"
#include "game/online/seats/PunStrikerAimAction.h"
#include "game/online/seats/ShotSender.h"
#include "game/online/seats/SynchronisedPowerAction.h"
#include "game/online/seats/TurnVotes.h"
#include "game/rules/MatchScreen.h"
#include "game/rules/modes/OnlineGameMode.h"
#include "game/rules/variants/BaseCarromGame.h"

namespace game::online {
namespace {

using board::AimAssistManager;
using PunStrikerPowerAction = SynchronisedPowerAction<board::StrikerPowerAction>;

rules::OnlineGameMode& Match() {
    return *core::GameManager::Instance->onlineGameMode;
}

}  // namespace

PunOnlinePlayer::PunOnlinePlayer(GameObject& object, std::shared_ptr<NetworkObject> view)
    : OnlinePlayer(object, view->IsMine()) {
    AddActions<PunStrikerAimAction, PunStrikerPowerAction>();
    // The view is moved into the link, so later lines must reach it as link->view.
    link = object.Add<SeatLink>(*this, std::move(view), [this] { ChangeTurn(); });
    link->view->On(SeatCalls::kAimAssist, CallFrom::Owner, this, &PunOnlinePlayer::OnAimAssistEnable);
    link->votes->onPeerVoted.Add(this, [this] { HideWaitingForPlayer(); });
    PunNetwork::onNetworkPlayerDataAquired.Add(this, &PunOnlinePlayer::BindToSeatList);
    if (IsLocal()) {
        AimAssistManager::onAimAssistEnable.Add(this, &PunOnlinePlayer::RequestAimAssistTime);
        StreamTouches();
    } else {
        onDragOver.Add(this, [this] { striker->trajectory->DisableTrajactory(); });
    }
}

void PunOnlinePlayer::OnEnable() {
    // The aim guide is never drawn for another player.
    if (IsLocal()) OnlinePlayer::OnEnable();
}

// Both ends of a touch go out at once, past the rate limit of the streams, so that even a short
// touch is told to the others.
void PunOnlinePlayer::StreamTouches() {
    const auto streamDrag = [this](Event<>& touch, PunAction action) {
        touch.Add(this, [this, action] {
            // The line has yet to see the pointer of a press.
            const bool isPress = action == PunAction::DRAG_START;
            link->sender->SendAimData(action,
                                      isPress ? striker->gameObject.Position() : striker->trajectory->currentMousePos);
        });
    };
    const auto streamSlide = [this](Event<>& touch, PunAction action) {
        touch.Add(this, [this, action] {
            link->sender->SendPlaceData(action, actionHandler->strikerAimAction->CurrentRatio());
        });
    };
    streamDrag(onDragStart, PunAction::DRAG_START);
    streamDrag(onDragOver, PunAction::DRAG_END);
    streamSlide(onSliderPress, PunAction::SLIDE_START);
    streamSlide(onSliderPressOver, PunAction::SLIDE_END);
}

// Runs whenever player data arrives, as the entry may be missing on an earlier try. A later run
// leaves a bound entry alone.
void PunOnlinePlayer::BindToSeatList() {
    NetworkPlayerData* entry = NetworkManager::Instance->FindPerson(OwnerNumber());
    if (entry && !entry->onlinePlayer) entry->onlinePlayer = this;
}

int PunOnlinePlayer::OwnerNumber() const {
    return link->view->OwnerNumber();
}

int PunOnlinePlayer::GetPlayerID() const {
    return link->view->Id();
}

board::StrikerPowerView* PunOnlinePlayer::PlacementSlider() const {
    return IsLocal() ? OnlinePlayer::PlacementSlider() : nullptr;
}

board::Striker& PunOnlinePlayer::CreateStriker() {
    return core::PlayerManager::GenerateStriker(core::PlayerManager::Instance->punStriker);
}

void PunOnlinePlayer::RegisterStrikerActions() {
    // Each copy relays, since replayed touches raise these events too; device input feeds them on
    // the owner's copy.
    RelayEventsToStriker();
    if (IsLocal()) RelayInputToEvents();
}

// ---- A turn

void PunOnlinePlayer::TurnStart(bool isFirstOfMatch) {
    // Cleared first, so that each turn can be granted the extra time once.
    hasAimAssistTime = false;
    OnlinePlayer::TurnStart(isFirstOfMatch);
    Match().ShowPartnerTurnMessage();
    if (IsLocal()) AimAssistManager::RaiseOnAimAssistUpdate();
}

void PunOnlinePlayer::OnTurnResume(float time) {
    OnlinePlayer::OnTurnResume(time);
    if (IsLocal() && link->isAiming) AimAssistManager::RaiseOnAimAssistUpdate();
}

void PunOnlinePlayer::TurnOver() {
    link->StopAiming();
    if (IsLocal()) AimAssistManager::RaiseOnAimAssistConsumed();
    CheckForShowWaitingForPlayer();
    link->votes->Vote(TurnOverEventType::SHOT_OVER);
}

void PunOnlinePlayer::OnTimeOver() {
    // The other copies keep their aim action and isAiming, because the owner's shot may still be
    // on its way. PlayShot needs that flag, and Strike then removes this client's vote.
    if (IsLocal()) {
        AimAssistManager::RaiseOnAimAssistConsumed();
        rules::MatchScreen::ShowHint("Out of Time !");
        actionHandler->ActivateAction(actionHandler->nullAction);
    }
    CheckForShowWaitingForPlayer();
    link->votes->Vote(TurnOverEventType::TIME_OVER);
}

void PunOnlinePlayer::OnForceTurnOver() {
    link->votes->ForceTurnOver();
}

void PunOnlinePlayer::ChangeTurn() {
    HideWaitingForPlayer();
    // Names the base class, because this class's own TurnOver would merely vote again. The votes
    // and the link are already reset here.
    OnlinePlayer::TurnOver();
    Match().carromGame->StartNextTurn();
}

// ---- The aim help's extra time

void PunOnlinePlayer::RequestAimAssistTime() {
    if (isMyTurn && Match().IsIncreaseAimAssistTime()) link->view->Call(SeatCalls::kAimAssist, CallTarget::All);
}

// The flag is exchanged last in the condition, so a request that fails the earlier tests does not
// use up the turn's grant.
void PunOnlinePlayer::OnAimAssistEnable() {
    // Once a turn, or a client could keep its turn going for ever.
    if (isMyTurn && Match().IsIncreaseAimAssistTime() && !std::exchange(hasAimAssistTime, true))
        Match().IncreaseAimAssistTime();
}

}  // namespace game::online
