#pragma once

#include <optional>

#include "engine/render/Renderer.h"
#include "game/Game.h"

namespace game::physics {
class Collider;
class Rigidbody;
}  // namespace game::physics

namespace game::rules {
class BasePlayer;
}

namespace game::board {

class PlayerSide;
class StrikerButton;
class StrikerPowerView;
class Trajectory;

/// The piece that a seat shoots with. Until the hit it is placed directly; after it, only the physics moves it.
class Striker final : public Component {
public:
    static constexpr float RADIUS = 0.4f;
    /// A board of 25 coins has a coin with this id too, so never tell pieces apart by id alone.
    static constexpr int id = 19;

    /// A new, hidden striker under `parent`, whose aim line is a `Line`.
    template <class Line = Trajectory>
    static Striker& Create(GameObject& parent) {
        const WiringScope wiring;
        Striker& striker = parent.CreateChild("striker", false).Add<Striker>();
        striker.trajectory = &striker.gameObject.CreateChild("trajectory", false).Add<Line>(striker);
        return striker;
    }

    /// Use `Create`, which also adds the aim line.
    explicit Striker(GameObject& object);

    /// Joins the board, hidden and with the catalogue's default power and aim length.
    void Init(rules::BasePlayer& seat);
    void SetDefaultValues();
    void SetDefaultValues(int aimLength);

    /// Slides onto the baseline: from behind it after a turn change, and otherwise from where it stopped.
    void Show(Action onComplete, bool setAtInitialPosition);
    /// Slides onto the baseline from where it lies.
    void ShowStrikerFromPos(Action onComplete);
    void ShowWithoutAnimation();
    void Show(Vec2 position);
    /// Slides out when the turn changes, and otherwise stays where it lies.
    void Hide();

    /// `amount` is the share of its power, 0 to 1.
    void HitStriker(float amount);

    /// Whether no coin is in the way there.
    bool IsPositionValid(Vec2 position) const;
    bool IsMyPositionValid() const { return IsPositionValid(gameObject.Position()); }
    /// Moves there even when the spot is taken, shows whether it is, and tells whether it is free.
    bool SetStrikerIfPositionValid(Vec2 position);
    bool SetStrikerIfNormalizePositionValid(float ratio);
    /// Glides off a coin to the nearest free spot, taking the slider along.
    void SetStrikerAtValidPosition();
    /// Slides to the free spot nearest to the middle of the baseline.
    void SetStrikerAtValidPos();
    /// Moves `position` to the nearest free spot of the baseline, or to `validPos` when there is none.
    void GetNearestPosition(Vec2& position, Vec2 validPos) const;
    float GetNormalizePos() const;
    bool IsTrajectoryOnLeft() const;

    void EnableAimMarker();
    /// Hides or shows the picture, the ring and the shadow together, while something else stands in for the striker.
    void SetLookShown(bool isShown);
    void OnStrikerPlaceChange(bool isValid, bool isAnimated);
    void CircleOnSliderPress();
    void OnSliderRelease();
    void CircleOnDrag();
    void OnDragRelease();
    /// Spins the picture by `degrees`, or to them, in a random sense.
    void StartSpriteRotationCoroutine(float seconds, float degrees, bool isAdditive);

    Ref<rules::BasePlayer> owner;
    /// Its seat's side, which it keeps when the seat's player leaves.
    Ref<PlayerSide> side;
    Ref<Trajectory> trajectory;
    Ref<StrikerButton> strikerButton;
    Ref<physics::Collider> myCollider;
    Ref<physics::Rigidbody> myRigidbody;
    Ref<GameObject> transformVisual;
    Ref<SpriteRenderer> mySpriteRenderer;
    Ref<SpriteRenderer> normalCircle;
    Ref<GameObject> shadowSprite;

    /// Any faster, and it crosses a pocket.
    float maxVelocityOfPocket = 0;
    /// From a show to the next hide.
    bool isEnabled = false;
    float lowerPowerLimit = 0;
    float upperPowerLimit = 0;

private:
    void Appear();
    void EnterPlay();
    void PrepareForTurn();
    void FollowSlider(StrikerPowerView* slider);
    void SetTranslucent(bool isTranslucent);
    StrikerPowerView* PlacementSlider() const;

    std::optional<Vec2> FindFreeSpot(Vec2 start) const;
    Vec2 HomeSpot() const;
    float RatioOf(Vec2 position) const;
    Vec2 Backstage(Vec2 spot) const;
    void TakePlace(Vec2 target, Action onArrival);
    void SlideTo(Vec2 start, Vec2 target, Action onArrival);
    void OnColorChange(Color from, Color to, float seconds);

    Routine SlideIn(Vec2 start, Vec2 target, Action onArrival);
    Routine SlideOut(Vec2 target);
    Routine GlideTo(Vec2 target);
    Routine TintCircle(Color from, Color to, float seconds);
    Routine FadeCircle(float from, float to);
    Routine ResizeCircle(float from, float to);

    RoutineHandle moveCoroutine;
    RoutineHandle rotationCoroutine;
    RoutineHandle circleCoroutine;
    RoutineHandle circleColorCoroutine;
    RoutineHandle circleSizeCoroutine;
    Ref<StrikerPowerView> followedSlider;
    bool lastValidState = true;
};

}  // namespace game::board
