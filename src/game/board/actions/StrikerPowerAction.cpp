/*
 * Carries a shot from the hit to the end of the turn. Activation hits at once with the power set
 * beforehand; each update then asks whether the board has come to rest, and the first time it has,
 * the turn is handed over.
 */
#include "game/board/actions/StrikerPowerAction.h"

#include "game/board/Carrom.h"
#include "game/board/result/ShotInfo.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/Trajectory.h"
#include "game/core/match/GameManager.h"
#include "game/physics/Rigidbody.h"
#include "game/rules/seats/BasePlayer.h"
#include "game/rules/variants/BaseCarromGame.h"

namespace game::board {
namespace {

// A hit at 12.0 cannot end its turn before 13.0, even if nothing moves by then.
constexpr double kShortestShotSeconds = 1;

}  // namespace

void StrikerPowerAction::Activate() {
    if (isActive) return;
    BaseAction::Activate();
    // The last shot leaves isAllCoinStop true; uncleared, it would make Update return early and
    // this turn would not end.
    isHited = false;
    isAllCoinStop = false;
    OnHit();
}

void StrikerPowerAction::OnHit() {
    core::GameManager::Instance->currentCarromGame->shotInfo->isTurnPlayed = true;
    SetUpStrikerRotation();
    Seat().HitStriker(power);
    hitTime = Time::Scaled();
    isHited = true;
}

void StrikerPowerAction::Update() {
    if (!isHited || isAllCoinStop) return;
    isAllCoinStop = IsAllCoinStoped();
    if (isAllCoinStop) OnAllCoinStop();
}

bool StrikerPowerAction::IsAllCoinStoped() const {
    return Time::Scaled() - hitTime >= kShortestShotSeconds && !SeatStriker().myRigidbody->IsMoving() &&
           Carrom::Instance->CheckIfEveryCoinIsStoped() && Carrom::Instance->CheckIfEveryHoleIsReady();
}

void StrikerPowerAction::OnAllCoinStop() {
    // Cleared first, so that IsHitted already reads false for whatever the end of the turn sets
    // off.
    isHited = false;
    Seat().TurnOver();
}

void StrikerPowerAction::SetUpStrikerRotation() {
    SeatStriker().trajectory->Hide();
}

}  // namespace game::board
