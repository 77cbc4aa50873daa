#pragma once

#include "game/Game.h"

namespace game::core {
class MoveWithCurveCoroutine;
}

namespace game::shop {

/// The home screen's way to the free rewards: it bounces while one can be collected, and counts down otherwise.
class FreeRewardHomeButtonUI : public Component {
public:
    static constexpr auto kLayout = "shop/FreeRewardHomeButton";

    explicit FreeRewardHomeButtonUI(GameObject& object);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdateButton() const;
    void ResetButton() const;
    void OnTapButton() const;

    Text timerText{Find("timerText")};
    Widget timerGroup{Find("timerGroup")};
    Widget collectGroup{Find("collectGroup")};
    Button rewardButton{gameObject};
    Ref<core::MoveWithCurveCoroutine> animationCo;
};

}  // namespace game::shop
