/*
 * Swallows the pieces that reach a practice pocket. Each catch starts a routine that sinks the
 * piece, pauses for `waitTimeTut` and then tidies up. Only a coin's routine ends by raising
 * `onCoinPocket`; a caught striker raises nothing.
 */
#include "game/challenge/tutorial/TutorialCarromHole.h"

#include "engine/render/ParticleSystem.h"
#include "game/board/Coin.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/Trajectory.h"
#include "game/core/SoundManager.h"
#include "game/physics/Collider.h"
#include "game/physics/Rigidbody.h"

namespace game::challenge {
namespace {

constexpr float kSinkSeconds = 0.3f;

}  // namespace

void TutorialCarromHole::OnCoinCaught(board::Coin& coin) {
    pocketedEffect->gameObject.SetActive(true);
    StartPocketing(PocketCoin(coin));
}

void TutorialCarromHole::OnStrikerCaught(board::Striker& striker) {
    StartPocketing(PocketStriker(striker));
    core::SoundManager::PlayStrikerFoul();
}

Routine TutorialCarromHole::PocketCoin(Ref<board::Coin> coin) {
    co_await Sink(coin->myCollider, coin->mySpriteRenderer, kSinkSeconds, waitTimeTut);
    // The coin may be gone after the wait, so it is tested again here. The event is raised either
    // way, so that a listener is not left waiting.
    if (coin) coin->Deactivate();
    RaiseOnCoinPocket();
}

// The striker stays greyed where it sank until the lesson shows it again.
Routine TutorialCarromHole::PocketStriker(Ref<board::Striker> striker) {
    co_await Sink(striker->myCollider, striker->mySpriteRenderer, kSinkSeconds, waitTimeTut);
    if (!striker) co_return;
    striker->trajectory->Hide();
    striker->myRigidbody->ResetToDefault();
}

}  // namespace game::challenge
