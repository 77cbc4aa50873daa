/*
 * Carries a striker through a turn: it comes onto the baseline, is placed clear of the coins, is
 * hit and goes away again. Init must run before any of this, as it sets the side that placement
 * reads. The ways to show it share Appear and EnterPlay, and those that slide end in SlideIn,
 * which checks the spot on arrival and then shows the aim line. Movement, spin and the ring's
 * alpha, colour and size have separate routine handles, so restarting one leaves the others
 * running.
 */
#include "game/board/striker/Striker.h"

#include "engine/queries/Physics2D.h"
#include "game/board/Carrom.h"
#include "game/board/Layers.h"
#include "game/board/actions/StrikerAimAction.h"
#include "game/board/effects/CoinShadow.h"
#include "game/board/effects/Spin.h"
#include "game/board/input/StrikerPowerView.h"
#include "game/board/striker/PlayerSide.h"
#include "game/board/striker/StrikerButton.h"
#include "game/board/striker/StrikerSettings.h"
#include "game/board/striker/Trajectory.h"
#include "game/core/SoundManager.h"
#include "game/core/match/GameManager.h"
#include "game/economy/catalogue/StrikerAndPucksManager.h"
#include "game/physics/Collider.h"
#include "game/physics/Rigidbody.h"
#include "game/rules/seats/BasePlayer.h"
#include "game/rules/variants/BaseCarromGame.h"

namespace game::board {
namespace {

/// A little more than the striker's radius, so that a free spot never touches a coin.
constexpr float kClearance = 0.408f;
constexpr int kSearchSteps = 20;
constexpr float kBackstageDistance = 5;
constexpr float kSlideSeconds = 0.5f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kGlideSeconds = 0.25f;
constexpr float kCircleSeconds = 0.25f;
constexpr float kTintSeconds = 0.1f;
constexpr float kCircleDiameter = 1.5f;
constexpr float kTranslucentAlpha = 0.5f;

bool IsTurnChanging() {
    const core::GameManager* game = core::GameManager::Instance;
    return game && game->currentCarromGame && game->currentCarromGame->nextTurnData.isChangeTurn;
}

}  // namespace

// The aim line does not exist yet here: Create adds it after this constructor, so nothing in here
// may use trajectory.
Striker::Striker(GameObject& object) : Component(object) {
    const StrikerSettings& settings = StrikerSettings::Get();
    maxVelocityOfPocket = settings.maxVelocityOfPocket;

    object.layer = Layers::kStriker;
    object.Add<Collider2D>(Collider2D::Circle{RADIUS});
    strikerButton = object.Add<StrikerButton>(*this);
    myCollider = object.Add<physics::Collider>(RADIUS, true);
    myRigidbody = myCollider->rigidbodyOfObject;
    myRigidbody->onSpin = [this](float seconds, float degrees) {
        StartSpriteRotationCoroutine(seconds, degrees, true);
    };

    transformVisual = object.CreateChild("visual");
    mySpriteRenderer =
        transformVisual->Add<SpriteRenderer>("pieces/striker-0", Vec2(2 * RADIUS), SortingOrder::kStriker);
    GameObject& circle = object.CreateChild("circle");
    circle.SetLocalScale(settings.strikerCircleNormalSize);
    normalCircle = circle.Add<SpriteRenderer>("aim/ring", Vec2(kCircleDiameter), SortingOrder::kStriker - 1);
    shadowSprite = object.CreateChild("shadow");
    shadowSprite->Add<CoinShadow>(RADIUS);
}

void Striker::Init(rules::BasePlayer& seat) {
    // A seat that rejoins takes over a striker which the board already knows.
    auto& pieces = Carrom::Instance->collidableComponents;
    if (std::ranges::find(pieces, myCollider.Get(), &Ref<physics::Collider>::Get) == pieces.end())
        pieces.push_back(myCollider);
    owner = seat;
    side = seat.side;
    gameObject.SetActive(false);
    if (side) gameObject.SetPosition(Backstage(side->GetPosition()));
    // This reaches into trajectory, so Init works only on a striker whose aim line is already
    // attached.
    SetDefaultValues();
}

void Striker::SetDefaultValues() {
    const auto& catalogue = economy::StrikerAndPucksManager::Instance->strikerData;
    lowerPowerLimit = 0;
    upperPowerLimit = catalogue.defaultMaxPower;
    trajectory->InitTrajectory(catalogue.defaultAimLength);
}

void Striker::SetDefaultValues(int aimLength) {
    SetDefaultValues();
    // Replaces the default aim length that the call above has just set; the power limits stay at
    // their defaults.
    trajectory->InitTrajectory(float(aimLength));
}

// ---- Coming and going

void Striker::Show(Action onComplete, bool setAtInitialPosition) {
    // Appear, called from here, stops an old slide before TakePlace starts the new one; the other
    // way round, it would stop the new one.
    PrepareForTurn();
    shadowSprite->SetActive(false);
    FollowSlider(PlacementSlider());
    TakePlace(setAtInitialPosition ? HomeSpot() : gameObject.Position(), [this, onComplete = std::move(onComplete)] {
        Call(onComplete);
        shadowSprite->SetActive(true);
    });
    // Runs while the slide is still under way, so the seat's actions are registered before
    // onComplete is called.
    EnterPlay();
}

// Calls Appear instead of PrepareForTurn, because the collider, which Hide switched off, is to
// come back only on arrival and not during the slide.
void Striker::ShowStrikerFromPos(Action onComplete) {
    Appear();
    shadowSprite->SetActive(false);
    SlideTo(gameObject.Position(), HomeSpot(), [this, onComplete = std::move(onComplete)] {
        myCollider->isActive = true;
        Call(onComplete);
        shadowSprite->SetActive(true);
    });
    EnterPlay();
}

void Striker::ShowWithoutAnimation() {
    Show(HomeSpot());
    FollowSlider(PlacementSlider());
    gameObject.SetRotation(side->GetRotation());
    // The ratio is read from the position that Show has just set, so this must come after it.
    if (owner) owner->actionHandler->strikerAimAction->SetCurrentRatio(RatioOf(gameObject.Position()));
    trajectory->Show(true);
}

void Striker::Show(Vec2 position) {
    PrepareForTurn();
    gameObject.SetPosition(position);
    shadowSprite->SetActive(true);
    EnterPlay();
}

void Striker::Appear() {
    // A slide out that is still running would deactivate the object at its end, after it has been
    // shown again.
    moveCoroutine.Stop();
    // The ring counts as valid again, so the first invalid spot of the new turn registers as a
    // change.
    lastValidState = true;
    gameObject.SetLocalScale(1);
    normalCircle->gameObject.SetLocalScale(StrikerSettings::Get().strikerCircleNormalSize);
    mySpriteRenderer->color = kWhite;
    gameObject.SetActive(true);
}

void Striker::PrepareForTurn() {
    normalCircle->color = kWhite;
    myCollider->isActive = true;
    Appear();
}

void Striker::EnterPlay() {
    OnDragRelease();
    const bool wasEnabled = std::exchange(isEnabled, true);
    // The striker of a player who has left is still shown for the seat's turns.
    if (!owner) return;
    // Shown twice without a hide between, it must not answer each press twice.
    if (wasEnabled) owner->DeregisterStrikerActions();
    owner->RegisterStrikerActions();
}

void Striker::Hide() {
    shadowSprite->SetActive(false);
    FollowSlider(nullptr);
    // Must come before the slide out below is started, or it would stop that too. It also ends a
    // GlideTo, which has no handle of its own.
    StopAllCoroutines();
    trajectory->Hide();
    // Turns a red ring white at once, as the routine that would tint it has no time to run.
    OnStrikerPlaceChange(true, false);
    // Its way out may cross a pocket, which would charge a foul to the next player.
    myCollider->isActive = false;
    if (gameObject.IsActive() && IsTurnChanging()) {
        SetTranslucent(true);
        moveCoroutine = StartCoroutine(SlideOut(Backstage(HomeSpot())));
        StartSpriteRotationCoroutine(kSlideSeconds, 0, false);
    }
    myRigidbody->ResetToDefault();
    isEnabled = false;
    core::SoundManager::StopStrikerDragSFX();
    if (owner) owner->DeregisterStrikerActions();
}

// Stays translucent until SlideIn finds the target free. Without a turn change the slide starts at
// the current position, so a target equal to it means the striker just waits in place for the same
// time.
void Striker::TakePlace(Vec2 target, Action onArrival) {
    if (owner) owner->actionHandler->strikerAimAction->SetCurrentRatio(RatioOf(target));
    SetTranslucent(true);
    SlideTo(IsTurnChanging() ? Backstage(target) : gameObject.Position(), target, std::move(onArrival));
    gameObject.SetRotation(side->GetRotation());
}

void Striker::SlideTo(Vec2 start, Vec2 target, Action onArrival) {
    // SlideIn first waits for the end of the frame, so without this the striker would spend that
    // wait at its old place.
    gameObject.SetPosition(start);
    Restart(moveCoroutine, SlideIn(start, target, std::move(onArrival)));
    StartSpriteRotationCoroutine(kSlideSeconds, 0, false);
}

// The arguments are taken by value and live in the coroutine's frame, so the lambda may refer to
// them across the waits.
Routine Striker::SlideIn(Vec2 start, Vec2 target, Action onArrival) {
    co_await EndOfFrame();
    trajectory->Hide();
    co_await Tween(kSlideSeconds, [&](float t) { gameObject.SetPosition(Lerp(start, target, t)); });
    co_await Seconds(kSettleSeconds);
    // Checks the target once more: if no free spot was found and the middle was used instead, the
    // striker stays translucent and the ring turns red.
    SetStrikerIfPositionValid(target);
    trajectory->Show(true);
    Call(onArrival);
}

Routine Striker::SlideOut(Vec2 target) {
    const Vec2 start = gameObject.Position();
    co_await Tween(kSlideSeconds, [&](float t) { gameObject.SetPosition(Lerp(start, target, t)); });
    gameObject.SetActive(false);
}

// The side's up axis points into the board, so subtracting it leads outwards: with up {0, 1}, the
// spot {1, -3} gives {1, -8}.
Vec2 Striker::Backstage(Vec2 spot) const {
    return spot - kBackstageDistance * side->gameObject.Up();
}

void Striker::HitStriker(float amount) {
    // A fade of the ring that is still running would overwrite the alpha set below, and a glide
    // would go on placing the striker against the physics.
    StopAllCoroutines();
    normalCircle->color.a = 0;
    // The direction is read before the aim line is disabled. With limits of 0 and 40, an amount of
    // 0.25 gives a force of 10.
    myRigidbody->AddForce(Lerp(lowerPowerLimit, upperPowerLimit, amount), trajectory->GetDirectionOfTrajactory());
    core::SoundManager::PlayHitStrikerReleaseSFX();
    trajectory->DisableTrajactory();
}

// ---- Placement

bool Striker::IsPositionValid(Vec2 position) const {
    return !Physics2D::OverlapCircle(position, kClearance, kMaskCoin);
}

// Tries the start, then steps outwards in twentieths of the way to each end, left before right, up
// to the ends themselves. From the middle of a baseline of length 4 the candidates lie 0.1 to the
// left, 0.1 to the right, 0.2 to the left and so on. From elsewhere the stride differs between the
// two directions, as it is a share of the distance to that end. Returns nothing when all the
// candidates are taken.
std::optional<Vec2> Striker::FindFreeSpot(Vec2 start) const {
    if (IsPositionValid(start)) return start;
    for (int step = 1; step <= kSearchSteps; ++step) {
        for (const GameObject* end : {&side->left, &side->right}) {
            const Vec2 candidate = Lerp(start, end->Position(), float(step) / kSearchSteps);
            if (IsPositionValid(candidate)) return candidate;
        }
    }
    return std::nullopt;
}

// Falls back to the middle even when a coin covers it, so callers always get a spot but not always
// a free one.
Vec2 Striker::HomeSpot() const {
    return FindFreeSpot(side->GetPosition()).value_or(side->GetPosition());
}

void Striker::GetNearestPosition(Vec2& position, Vec2 validPos) const {
    position = FindFreeSpot(position).value_or(validPos);
}

// Measures the distance from the left end: 1 along a baseline of length 4 gives 0.25. Distance has
// no sign, so this holds for points on the baseline, not for ones beyond its left end.
float Striker::RatioOf(Vec2 position) const {
    const Vec2 leftEnd = side->left.Position();
    return InverseLerp(0, Distance(leftEnd, side->right.Position()), Distance(leftEnd, position));
}

float Striker::GetNormalizePos() const {
    return side->GetNormalizePos(gameObject.Position());
}

// A shot straight ahead gives a dot product of 0 and so counts as not on the left.
bool Striker::IsTrajectoryOnLeft() const {
    // The pull is on the left when the shot goes to the right.
    return Dot(gameObject.Right(), trajectory->GetDirectionOfTrajactory()) > 0;
}

bool Striker::SetStrikerIfPositionValid(Vec2 position) {
    const bool isValid = IsPositionValid(position);
    SetTranslucent(!isValid);
    gameObject.SetPosition(position);
    OnStrikerPlaceChange(isValid, true);
    return isValid;
}

// Moves first, because the check reads the striker's own position. Unlike
// SetStrikerIfPositionValid, it leaves the ring's colour alone.
bool Striker::SetStrikerIfNormalizePositionValid(float ratio) {
    gameObject.SetPosition(side->GetPosFromNormalizeValue(ratio));
    const bool isValid = IsMyPositionValid();
    SetTranslucent(!isValid);
    return isValid;
}

void Striker::SetStrikerAtValidPos() {
    TakePlace(HomeSpot(), {});
}

// Runs when the followed slider reports that its change is over. With no free spot the target is
// the current position, so the striker stays put but its looks are still updated.
void Striker::SetStrikerAtValidPosition() {
    if (IsMyPositionValid()) return;
    const Vec2 position = gameObject.Position();
    StartCoroutine(GlideTo(FindFreeSpot(position).value_or(position)));
}

Routine Striker::GlideTo(Vec2 target) {
    const Vec2 start = gameObject.Position();
    const auto moveTo = [this](Vec2 position) {
        gameObject.SetPosition(position);
        // The slider is looked up at each step, as the owner may be gone before the glide ends.
        if (StrikerPowerView* slider = PlacementSlider()) slider->SetSliderPosAt(RatioOf(position));
    };
    co_await Tween(kGlideSeconds, [&](float t) { moveTo(Lerp(start, target, t)); });
    moveTo(target);
    SetStrikerIfPositionValid(target);
    // Comes last, once the striker has its final position.
    if (owner) owner->actionHandler->strikerAimAction->SetCurrentRatio();
}

StrikerPowerView* Striker::PlacementSlider() const {
    return owner ? owner->PlacementSlider() : nullptr;
}

// Leaves the old slider before joining the new one, so following the same slider again does not
// make it answer twice. Null just stops following.
void Striker::FollowSlider(StrikerPowerView* slider) {
    if (followedSlider) followedSlider->onSliderChangeOver.RemoveAll(this);
    followedSlider = slider;
    if (slider) slider->onSliderChangeOver.Add(this, &Striker::SetStrikerAtValidPosition);
}

// ---- Looks

void Striker::SetTranslucent(bool isTranslucent) {
    mySpriteRenderer->color = kWhite.WithAlpha(isTranslucent ? kTranslucentAlpha : 1);
}

void Striker::EnableAimMarker() {
    normalCircle->gameObject.SetActive(true);
}

void Striker::SetLookShown(bool isShown) {
    transformVisual->SetActive(isShown);
    normalCircle->gameObject.SetActive(isShown);
    shadowSprite->SetActive(isShown);
}

void Striker::OnStrikerPlaceChange(bool isValid, bool isAnimated) {
    // Only a change of state goes on, so repeated calls with the same result do not restart the
    // tint.
    if (std::exchange(lastValidState, isValid) == isValid) return;
    const Color color = isValid ? kWhite : kRed;
    // A running tint would otherwise overwrite the colour set below.
    circleColorCoroutine.Stop();
    if (isAnimated) {
        OnColorChange(isValid ? kRed : kWhite, color, kTintSeconds);
    } else {
        normalCircle->color = color;
    }
}

void Striker::OnColorChange(Color from, Color to, float seconds) {
    if (normalCircle->color != to) Restart(circleColorCoroutine, TintCircle(from, to, seconds));
}

void Striker::CircleOnDrag() {
    // Over a coin the ring stays visible and the sound does not play.
    if (!IsMyPositionValid()) return;
    circleColorCoroutine.Stop();
    normalCircle->color = kWhite;
    Restart(circleCoroutine, FadeCircle(1, 0));
    core::SoundManager::PlayStrikerDragAimSFX();
}

// The reverse of the fade in CircleOnDrag; EnterPlay also uses it to bring the ring back, since
// HitStriker leaves its alpha at 0.
void Striker::OnDragRelease() {
    Restart(circleCoroutine, FadeCircle(0, 1));
}

void Striker::CircleOnSliderPress() {
    const StrikerSettings& settings = StrikerSettings::Get();
    Restart(circleSizeCoroutine, ResizeCircle(settings.strikerCircleNormalSize, settings.strikerCirclePressedSize));
    core::SoundManager::PlayStrikerDragSFX();
}

void Striker::OnSliderRelease() {
    const StrikerSettings& settings = StrikerSettings::Get();
    Restart(circleSizeCoroutine, ResizeCircle(settings.strikerCirclePressedSize, settings.strikerCircleNormalSize));
    core::SoundManager::StopStrikerDragSFX();
}

void Striker::StartSpriteRotationCoroutine(float seconds, float degrees, bool isAdditive) {
    Restart(rotationCoroutine, Spin(transformVisual, seconds, degrees, isAdditive));
}

Routine Striker::TintCircle(Color from, Color to, float seconds) {
    // Keeps the alpha of the moment, which FadeCircle may be changing at the same time; FadeCircle
    // in turn writes only the alpha, so the two can overlap.
    co_await Tween(seconds, [&](float t) { normalCircle->color = Lerp(from, to, t).WithAlpha(normalCircle->color.a); });
}

Routine Striker::FadeCircle(float from, float to) {
    // The settings are a static object, so this reference stays valid while the coroutine is
    // suspended.
    const Curve& curve = StrikerSettings::Get().strikerCircleCurve;
    co_await Tween(kCircleSeconds, [&](float t) { normalCircle->color.a = Lerp(from, to, curve.Evaluate(t)); });
}

Routine Striker::ResizeCircle(float from, float to) {
    const Curve& curve = StrikerSettings::Get().strikerCircleCurve;
    co_await Tween(kCircleSeconds,
                   [&](float t) { normalCircle->gameObject.SetLocalScale(Lerp(from, to, curve.Evaluate(t))); });
}

}  // namespace game::board
