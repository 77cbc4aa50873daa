#pragma once

#include "game/Game.h"

namespace game::screens {

/// Shows the daily-deal button and the limited-offer button in turn, and drops the one whose offer is off.
class Flipper : public Component {
public:
    /// Both buttons lie under this object.
    Flipper(GameObject& object, GameObject& dailyDeal, GameObject& limitedOffer);

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnLimitedOfferState(bool isOn) { limitedDealsState = !isOn; }
    void Remove(const Ref<GameObject>& entry);
    Routine Flip();
    Routine Turn(float fromDegrees, float toDegrees);
    void Swap();
    void ShowCurrent();

    Ref<GameObject> dailyDealButton;
    Ref<GameObject> limitedOfferButton;
    std::vector<Ref<GameObject>> objects;
    size_t currentIndex = 0;
    /// The limited offer has ended since the last flip.
    bool limitedDealsState = false;
};

}  // namespace game::screens
