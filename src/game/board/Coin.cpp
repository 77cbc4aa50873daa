/*
 * Builds a coin from a collider with its body, a query circle, a picture and a shadow, and moves
 * it in and out of play. `Activate` and `Deactivate` switch the whole object, so a coin is reused
 * and not built anew. Spins turn the picture alone, while slides move the object itself.
 */
#include "game/board/Coin.h"

#include "engine/queries/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/board/BoardSettings.h"
#include "game/board/Layers.h"
#include "game/board/effects/CoinShadow.h"
#include "game/board/effects/Particles.h"
#include "game/board/effects/Spin.h"
#include "game/core/Utility.h"
#include "game/core/Values.h"
#include "game/core/match/CameraManager.h"
#include "game/physics/Collider.h"
#include "game/physics/PhysicsManager.h"
#include "game/physics/PhysicsSetter.h"

namespace game::board {
namespace {

constexpr float kSlideSeconds = 0.5f;

}  // namespace

Coin::Coin(GameObject& object, int slot, core::CoinType type) : Component(object), id(slot), type(type) {
    object.layer = Layers::kCoin;
    myCollider = object.Add<physics::Collider>(RADIUS, false);
    myRigidbody = myCollider->rigidbodyOfObject;
    myRigidbody->onSpin = [this](float seconds, float degrees) {
        StartSpriteRotationCoroutine(seconds, degrees, true);
    };

    // Shares the coin layer so that coin queries find it. Its radius comes from the settings and
    // is separate from `RADIUS`, which the collider uses.
    GameObject& query = object.CreateChild("query");
    query.layer = Layers::kCoin;
    query.Add<Collider2D>(Collider2D::Circle{BoardSettings::Get().coinQueryRadius});

    goVisual2D = object.CreateChild("visual");
    mySpriteRenderer = goVisual2D->Add<SpriteRenderer>(StandardSprite(type), Vec2(2 * RADIUS), SortingOrder::kCoin);
    object.Add<CoinShadow>(RADIUS);
    if (type == core::CoinType::KING)
        highlightParticleSystem = object.CreateChild("highlight", false).Add<ParticleSystem>(Particles::QueenBeacon());
}

Sprite Coin::StandardSprite(core::CoinType type) {
    if (type == core::CoinType::KING) return "pieces/queen";
    return type == core::CoinType::B ? "pieces/puck-0" : "pieces/puck-1";
}

// Resets the look and the pose before the last step switches the object on. `SetParameters` is
// called here as well as in `OnEnable`, which covers a coin whose object is already on.
void Coin::Activate(Vec2 position) {
    isActive = true;
    myCollider->isActive = true;
    SetParameters();
    mySpriteRenderer->color = kWhite;
    goVisual2D->SetActive(true);
    gameObject.SetLocalScale(1);
    gameObject.SetRotation(0);
    gameObject.SetPosition(core::RoundValueHelper::GetRoundedValue(position));
    gameObject.SetActive(true);
}

// The coin is in play, with its collider active, from the start of the slide.
void Coin::Activate(Vec2 startPos, Vec2 endPos, Action actionToCall) {
    Activate(startPos);
    StartCoroutine(Slide(startPos, endPos, std::move(actionToCall)));
}

void Coin::Deactivate() {
    isActive = false;
    gameObject.SetActive(false);
}

void Coin::SetParameters() {
    myRigidbody->SetProperties(physics::PhysicsManager::Instance->physicsSetter.currentPhysicsProperties.OfCoin());
}

// One handle holds the spin, so a new spin takes the place of a running one.
void Coin::StartSpriteRotationCoroutine(float time, float rotation, bool isAdd) {
    Restart(rotationCoroutine, Spin(goVisual2D, time, rotation, isAdd));
}

void Coin::Update() {
    if (!isUpdateOn || !core::Utility::IsDeveloperMode()) return;
    gameObject.SetPosition(core::CameraManager::Instance->mainCamera->ScreenToWorldPoint(Input().pointerPosition));
}

Routine Coin::Slide(Vec2 from, Vec2 to, Action onArrival) {
    co_await Tween(kSlideSeconds, [&](float t) { gameObject.SetPosition(Lerp(from, to, t)); });
    // Puts the coin on the exact target, whatever rounding the tween left, before the callback
    // runs.
    gameObject.SetPosition(to);
    Call(onArrival);
}

}  // namespace game::board
