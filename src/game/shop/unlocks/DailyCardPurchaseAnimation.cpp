/*
 * Runs two independent effects: a card that flies between two widgets while shedding sparks, and a
 * glow that is shown for a fixed time. Each has its own routine handle, so restarting one leaves
 * the other running. The flight gets its picture and trail colour before its routine starts.
 */
#include "game/shop/unlocks/DailyCardPurchaseAnimation.h"

#include "game/shop/results/Celebration.h"

namespace game::shop {
namespace {

constexpr float kFlightSeconds = 0.8f;
constexpr float kLingerSeconds = 0.2f;
constexpr float kUnlockSeconds = 2.4f;
constexpr float kEndScale = 0.3f;
constexpr float kSpin = -720;
constexpr Vec2 kTrailArea{50, 50};
constexpr float kSparksPerSecond = 50;

}  // namespace

DailyCardPurchaseAnimation::DailyCardPurchaseAnimation(GameObject& object, std::vector<Card> cards)
    : Component(object),
      cards(std::move(cards)),
      trail(Find("trail").Add<ParticleSystem>(Celebration::Sparkles(kTrailArea))) {
    trail->settings.rate = kSparksPerSecond;
}

void DailyCardPurchaseAnimation::StartAnimation(int number) {
    // A number outside the list throws here, before anything on screen has changed.
    const Card& card = cards.at(number);
    animationImage.SetActive(true);
    animationImage.SetSprite(card.sprite);
    // Removes the sparks of an earlier flight, which may have had another colour.
    trail->Clear();
    trail->settings.colors = {card.trailColor};
    Restart(flight, StartCardMoveAnimation());
}

Routine DailyCardPurchaseAnimation::StartCardMoveAnimation() {
    const Vec2 from = startPosition->Position();
    const Vec2 to = endPosition->Position();
    trail->Play();
    // Capturing by reference works because the end points live in this routine's frame for as long
    // as it waits here.
    co_await Tween(kFlightSeconds, [&](float t) {
        // Different easings for x and y bend the path: x gains most of its way early and y late.
        const Vec2 position{Lerp(from.x, to.x, ease::Out().Evaluate(t)), Lerp(from.y, to.y, ease::In().Evaluate(t))};
        animationImage->SetPosition(position);
        // Two full turns over the flight; halfway through, the angle is -360.
        animationImage->SetLocalRotation(kSpin * t);
        animationImage->SetLocalScale(Lerp(1.0f, kEndScale, ease::In().Evaluate(t)));
        // The sparks stay where they were shed while their source moves on.
        const Vec2 step = position - trail->gameObject.Position();
        trail->gameObject.SetPosition(position);
        // Spark positions are relative to the source, so when it moves 10 to the right, each spark
        // is shifted 10 to the left. The step has to be measured before the source is moved.
        for (auto& spark : trail->Particles()) spark.position -= step;
    });
    co_await Seconds(kLingerSeconds);
    trail->Stop();
    animationImage.SetActive(false);
}

void DailyCardPurchaseAnimation::PlayNewUnlockAnimation(const Sprite& sprite) {
    Image(Find("unlockImage")).SetSprite(sprite);
    Restart(unlock, StartNewCardAnimation());
}

Routine DailyCardPurchaseAnimation::StartNewCardAnimation() {
    purchaseNewAnimation.SetActive(true);
    co_await Seconds(kUnlockSeconds);
    purchaseNewAnimation.SetActive(false);
}

}  // namespace game::shop
