#pragma once

#include "game/Game.h"
#include "game/core/Enums.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game::physics {
class Collider;
class Rigidbody;
}  // namespace game::physics

namespace game::board {

/// One coin slot of the board. Its query circle is on a child, so a hit's coin is on the collider's parent.
class Coin final : public Component {
public:
    static constexpr float RADIUS = 0.265f;

    Coin(GameObject& object, int slot, core::CoinType type);

    /// The look of a colour before any puck skin is put on it.
    static Sprite StandardSprite(core::CoinType type);

    /// Puts the coin in play.
    void Activate(Vec2 position);
    /// Puts it in play and slides it to `endPos` in half a second.
    void Activate(Vec2 startPos, Vec2 endPos, Action actionToCall);
    void Deactivate();
    /// Copies the current physics values into the body.
    void SetParameters();
    void StartSpriteRotationCoroutine(float time, float rotation, bool isAdd);

    /// The slot in the board's `allCoins`. A striker may have the same number.
    int id;
    core::CoinType type;
    /// In play.
    bool isActive = false;
    /// In developer mode the coin follows the pointer while this is set.
    bool isUpdateOn = false;

    Ref<GameObject> goVisual2D;
    Ref<SpriteRenderer> mySpriteRenderer;
    /// The queen's alone. It plays while its object is switched on.
    Ref<ParticleSystem> highlightParticleSystem;
    Ref<physics::Collider> myCollider;
    Ref<physics::Rigidbody> myRigidbody;

private:
    void OnEnable() override { SetParameters(); }
    void Update() override;

    Routine Slide(Vec2 from, Vec2 to, Action onArrival);

    RoutineHandle rotationCoroutine;
};

}  // namespace game::board
