#pragma once

#include "game/Game.h"
#include "game/core/Enums.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game::physics {
class Collider;
}

namespace game::board {

class Coin;
class Striker;

enum class CarromHoleType { TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT, NONE };

/// A pocket. It takes coins and slow strikers out of play, and holds back the end of the shot until they have sunk.
/// Its query circle is on its own object.
class CarromHole : public Component {
public:
    CarromHole(GameObject& object, CarromHoleType type);

    /// Runs at every fixed step, after the physics.
    virtual void CheckForPocket();
    virtual bool IsHoleReadyToTurnOver() const;

    /// Shows or hides the aim help's marker.
    void OnAimAssist(bool state);
    void PlayPocketEffect(const Coin& coin);
    /// Hides the coin and tells the computer opponent.
    void DeactivateCoin(Coin& coin);

    const CarromHoleType carromHoleType;
    /// Of the catch circle's centre from the pocket's own position, taken when the pocket wakes.
    Vec2 offset{0};
    /// Of the catch circle, which a piece's rim must reach.
    const float radious;
    /// Both play while their objects are switched on.
    Ref<ParticleSystem> holeIndicationEffect;
    Ref<ParticleSystem> pocketedEffect;

protected:
    /// What `CheckForPocket` does with a coin in the catch circle, and with a striker that is slow enough to drop.
    virtual void OnCoinCaught(Coin& coin);
    virtual void OnStrikerCaught(Striker& striker);

    /// Runs a routine during which the pocket is not ready.
    void StartPocketing(Routine pocketing);
    /// Stops the piece at once, then centres, shrinks and dims it, and lasts until it is time to hide it.
    Routine Sink(Ref<physics::Collider> piece, Ref<SpriteRenderer> picture);
    /// The same, with the shrinking lasting `seconds` and the pause after it `pause`.
    Routine Sink(Ref<physics::Collider> piece, Ref<SpriteRenderer> picture, float seconds, float pause);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    float waitTime;

public:
    void FixedUpdate() final { CheckForPocket(); }

private:
    int ExecutionOrder() const final;

    void Catch(GameObject& piece);
    Routine PocketCoin(Ref<Coin> coin);
    Routine PocketStriker(Ref<Striker> striker);
    Routine Shrink(Ref<GameObject> piece, Ref<SpriteRenderer> picture, float seconds);
    static void CheckForGameMode(core::CoinType coinType);

    Vec2 colliderPositionOfCarromHole{0};
    Ref<GameObject> aimAssistEffect;
    Ref<ParticleSystem> sparkleBurst;
    Ref<ParticleSystem> starBurst;
    std::vector<RoutineHandle> pocketings;
};

/// Adds a pocket to its object; the tutorial supplies its own kind.
using HoleFactory = std::function<CarromHole&(GameObject&, CarromHoleType)>;

template <class Hole = CarromHole>
CarromHole& AddHole(GameObject& object, CarromHoleType type) {
    return object.Add<Hole>(type);
}

}  // namespace game::board
