#include "game/screens/menu/Flipper.h"

#include "game/core/data/DataManager.h"
#include "game/core/match/GameManager.h"
#include "game/economy/offers/LimitedTimeOfferManager.h"

namespace game::screens {
namespace {

constexpr float kTimeToChange = 4;
constexpr float kFlipTime = 0.5f;
constexpr float kEdgeOn = 90;

bool IsDailyDealOn() {
    return core::DataManager::Instance->serverDailyDeal.isOn;
}

bool IsLimitedOfferOn() {
    const auto& offer = economy::LimitedTimeOfferManager::Instance;
    return offer && offer->isOn;
}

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
    economy::LimitedTimeOfferManager::onOfferStateChange.Add(this, &Flipper::OnLimitedOfferState);
    // Each enabling tests the switches again, so an entry is dropped by what it is, never by where it stands.
    if (!IsDailyDealOn()) Remove(dailyDealButton);
    if (!IsLimitedOfferOn()) {
        // The offer keeps its entry while nothing shows, in case it is on when the scene shows this again.
        if (!IsDailyDealOn()) return gameObject.SetActive(false);
        Remove(limitedOfferButton);
    }
    ShowCurrent();
    if (!objects.empty()) StartCoroutine(Flip());
}

void Flipper::OnDisable() {
    economy::LimitedTimeOfferManager::onOfferStateChange.RemoveAll(this);
    StopAllCoroutines();
    gameObject.SetLocalScale(1);
}

void Flipper::Remove(const Ref<GameObject>& entry) {
    GameObject* object = entry.Get();
    const auto listed = std::ranges::find(objects, object, &Ref<GameObject>::Get);
    if (!object || listed == objects.end()) return;
    object->SetActive(false);
    objects.erase(listed);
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
    if (std::exchange(limitedDealsState, false)) Remove(limitedOfferButton);
    ++currentIndex;
    ShowCurrent();
}

void Flipper::ShowCurrent() {
    if (objects.empty()) return gameObject.SetActive(false);
    if (currentIndex >= objects.size()) currentIndex = 0;
    for (size_t index = 0; index < objects.size(); ++index) objects[index]->SetActive(index == currentIndex);
}

}  // namespace game::screens
