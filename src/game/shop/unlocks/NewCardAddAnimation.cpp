/*
 * Flies cards along a curved path to the equipment button, several at a time if need be, and plays
 * an arrival clip there. Cards come from a small pool that grows on demand, and a card counts as
 * free when it is inactive. So each flight activates its card at the start and deactivates it at
 * the end.
 */
#include "game/shop/unlocks/NewCardAddAnimation.h"

namespace game::shop {
namespace {

constexpr int kMaxInstances = 5;
constexpr float kFlightSeconds = 0.9f;
constexpr float kEndRotation = 360;
const Curve kScale{{0, 0.7f}, {0.35f, 1.25f}, {1, 0.35f}};
const Curve kAlpha{{0, 0}, {0.1f, 1}, {0.9f, 1}, {1, 0.3f}};

}  // namespace

NewCardAddAnimation::NewCardAddAnimation(GameObject& object, GameObject& equipmentButton)
    : Component(object), equipmentButton(equipmentButton) {}

void NewCardAddAnimation::PlayAnimation(const Sprite& cardImage, Vec2 position) {
    const CanvasGroup card = TakeCard();
    Image(*card).SetSprite(cardImage);
    StartCoroutine(CardAnimation(card, position));
}

CanvasGroup NewCardAddAnimation::TakeCard() {
    const auto idle = std::ranges::find(cards, false, &Widget::IsActive);
    if (idle != cards.end()) return *idle;
    return cards.size() < kMaxInstances ? cards.emplace_back(gameObject.Load("shop/FlyingCard")) : cards.front();
}

// The card is taken by value, so the flight does not depend on a reference into the pool, whose
// elements can move when it grows.
Routine NewCardAddAnimation::CardAnimation(CanvasGroup card, Vec2 startPosition) {
    const Vec2 midPos = gameObject.Position();
    const Vec2 endPos = equipmentButton->Position();
    card.SetActive(true);
    co_await Tween(kFlightSeconds, [&](float t) {
        const float way = ease::InOut().Evaluate(t);
        // Blending two blends gives a curve that is drawn towards the middle point without
        // reaching it. For x values 0, 100 and 0, halfway gives 50 and 50, hence 50.
        card->SetPosition(Lerp(Lerp(startPosition, midPos, way), Lerp(midPos, endPos, way), way));
        card->SetLocalScale(kScale.Evaluate(t));
        card->SetLocalRotation(kEndRotation * way);
        card.SetAlpha(kAlpha.Evaluate(t));
    });
    OnAnimatonOver();
    card.SetActive(false);
}

void NewCardAddAnimation::Cancel() {
    StopAllCoroutines();
    // A stopped flight never reaches its own last line, so the cards are hidden here, which also
    // frees them for the pool.
    for (const CanvasGroup& card : cards) card.SetActive(false);
    equipmentButtonAnimation.Stop();
}

void NewCardAddAnimation::OnAnimatonOver() {
    // Read again on arrival, since the button may have moved during the flight.
    equipmentButtonAnimation->SetPosition(equipmentButton->Position());
    equipmentButtonAnimation.Play();
}

}  // namespace game::shop
