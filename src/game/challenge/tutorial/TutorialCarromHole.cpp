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
constexpr float kSunkScale = 0.9f;
constexpr Color kSunkColor{0.7f, 0.7f, 0.7f, 1};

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
    co_await SinkSlowly(coin->myCollider, coin->mySpriteRenderer);
    if (coin) coin->Deactivate();
    RaiseOnCoinPocket();
}

// The striker stays greyed where it sank until the lesson shows it again.
Routine TutorialCarromHole::PocketStriker(Ref<board::Striker> striker) {
    co_await SinkSlowly(striker->myCollider, striker->mySpriteRenderer);
    if (!striker) co_return;
    striker->trajectory->Hide();
    striker->myRigidbody->ResetToDefault();
}

Routine TutorialCarromHole::SinkSlowly(Ref<physics::Collider> piece, Ref<SpriteRenderer> picture) {
    piece->isActive = false;
    piece->rigidbodyOfObject.ResetToDefault();
    StartCoroutine(Shrink(piece->gameObject, picture));
    co_await Seconds(waitTimeTut + kSinkSeconds);
}

Routine TutorialCarromHole::Shrink(Ref<GameObject> piece, Ref<SpriteRenderer> picture) {
    const Vec2 from = piece->Position();
    const Vec2 scale = piece->LocalScale();
    const Color color = picture->color;
    co_await Tween(kSinkSeconds, [&](float t) {
        if (!piece || !picture) return;
        piece->SetPosition(Lerp(from, gameObject.Position(), t));
        piece->SetLocalScale(Lerp(scale, Vec2(kSunkScale), t));
        picture->color = Lerp(color, kSunkColor, t);
    });
}

}  // namespace game::challenge
