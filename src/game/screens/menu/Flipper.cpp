#include "game/screens/menu/Flipper.h"

#include "game/core/data/DataManager.h"
#include "game/core/match/GameManager.h"

namespace game::screens {
namespace {

constexpr float kTimeToChange = 4;
constexpr float kFlipTime = 0.5f;
constexpr float kEdgeOn = 90;

}  // namespace

Flipper::Flipper(GameObject& object, GameObject& dailyDeal, GameObject& limitedOffer)
    : Component(object),
      dailyDealButton(dailyDeal),
      limitedOfferButton(limitedOffer),
      objects{dailyDealButton, limitedOfferButton} {
    ShowCurrent();
}

void Flipper::OnEnable() {
    if (!core::GameManager::Instance->isConnectedToInternet) return;
    // TODO(shop): OnLimitedOfferState listens to LimitedTimeOfferManager's on/off event, until OnDisable.
    // Remove(*dailyDealButton) unless serverDailyDeal.isOn, and Remove(*limitedOfferButton) unless the offer is on.
    ShowCurrent();
    StartCoroutine(Flip());
}

void Flipper::OnDisable() {
    StopAllCoroutines();
    gameObject.SetLocalScale(1);
}

void Flipper::Remove(GameObject& entry) {
    entry.SetActive(false);
    std::erase_if(objects, [&](const GameObject* listed) { return listed == &entry; });
}

Routine Flipper::Flip() {
    while (!objects.empty()) {
        co_await Seconds(kTimeToChange);
        co_await Turn(0, kEdgeOn);
        Swap();
        if (!objects.empty()) co_await Turn(kEdgeOn, 0);
    }
}

Routine Flipper::Turn(float fromDegrees, float toDegrees) {
    // Seen from the front, a turn about the upright axis only narrows the button.
    co_await Tween(kFlipTime / 2, [&](float progress) {
        gameObject.SetLocalScale(Vec2{UnitVector(Lerp(fromDegrees, toDegrees, progress)).x, 1});
    });
}

void Flipper::Swap() {
    if (std::exchange(limitedDealsState, false)) Remove(*limitedOfferButton);
    ++currentIndex;
    ShowCurrent();
}

void Flipper::ShowCurrent() {
    if (objects.empty()) return gameObject.SetActive(false);
    if (currentIndex >= objects.size()) currentIndex = 0;
    for (size_t index = 0; index < objects.size(); ++index) objects[index]->SetActive(index == currentIndex);
}

}  // namespace game::screens
