/*
 * Sends a stream of pictures along curved paths from a start point to an end point. PlayMove fills
 * the pool, samples the positions, puts the pictures at the start and then launches one flight per
 * interval. Each flight passes its progress to Pose, which sets place, size and colour, and hides
 * its picture at the end.
 */
#include "game/shop/rewards/CoinCollectAnimation.h"

#include "game/core/SoundManager.h"

namespace game::shop {

CoinCollectAnimation::CoinCollectAnimation(GameObject& object, Settings initial)
    : Component(object), settings(std::move(initial)) {}

void CoinCollectAnimation::OnEnable() {
    // Hides pictures that an interrupted flight may have left showing.
    for (const Flight& flight : flights) flight.picture.SetActive(false);
}

void CoinCollectAnimation::PlayMove() {
    core::SoundManager::PlayUICoinGatheringSound();
    MakeInstances();
    CalculatePositions();
    SetInitialParameters();
    // Flights of an earlier play would go on moving the same pictures, so they are stopped first.
    StopAllCoroutines();
    StartCoroutine(Move());
}

// The pool is made at the first play, so that a menu which never plays it does not pay for it.
void CoinCollectAnimation::MakeInstances() {
    while (std::ssize(flights) < settings.count) flights.push_back({gameObject.Load("shop/FlyingPicture")});
}

void CoinCollectAnimation::CalculatePositions() {
    startPosition = startPos->Position();
    endPosition = endPos->Position();
    // Without a middle point the bends scatter around the start.
    const Vec2 middle = midPos ? midPos->Position() : startPosition;
    for (Flight& flight : flights) flight.bend = middle + Random::InsideUnitCircle() * settings.radius;
}

void CoinCollectAnimation::SetInitialParameters() {
    for (const Flight& flight : flights) {
        flight.picture.SetSprite(settings.sprite);
        flight.picture.SetActive(true);
        Pose(flight, 0);
    }
}

Routine CoinCollectAnimation::Move() {
    for (const Flight& flight : flights) {
        StartCoroutine(MoveEach(flight));
        co_await Seconds(settings.interval);
    }
}

// Taken by value, so the tween works on a copy in the coroutine's own frame and does not depend on
// the pool's storage.
Routine CoinCollectAnimation::MoveEach(Flight flight) {
    co_await Tween(settings.speed, [&](float progress) { Pose(flight, progress); });
    flight.picture.SetActive(false);
}

void CoinCollectAnimation::Pose(const Flight& flight, float progress) const {
    const float along = settings.moveCurve.Evaluate(progress);
    // Blending two lerps with a third gives a quadratic Bézier curve that is pulled towards the
    // bend without having to touch it. Halfway along, start, bend and end weigh 0.25, 0.5 and
    // 0.25.
    const Vec2 leaving = LerpUnclamped(startPosition, flight.bend, along);
    const Vec2 arriving = LerpUnclamped(flight.bend, endPosition, along);
    flight.picture->SetPosition(LerpUnclamped(leaving, arriving, along));
    flight.picture->SetLocalScale(
        LerpUnclamped(settings.startScale, settings.endScale, settings.scaleCurve.Evaluate(progress)));
    flight.picture.SetColor(settings.colorOverLifetime.Evaluate(progress));
}

}  // namespace game::shop
