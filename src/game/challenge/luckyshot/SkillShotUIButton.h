#pragma once

#include "game/Game.h"

namespace game::board {
class MoveWithCurveOptimized;
}

namespace game::challenge {

/// The home screen's way into Lucky Shot: it shakes while a shot is ready, and counts down to the next free one.
class SkillShotUIButton final : public Component {
public:
    static constexpr auto kLayout = "luckyshot/SkillShotUIButton";

    explicit SkillShotUIButton(GameObject& object);

    void OnUpdateButtonUI();
    void ResetUI();
    void CheckForTimer();
    void OnButtonTap();

    Button skillShotButton{Find("skillShotButton")};
    Text resetTimeText{Find("resetTimeText")};
    Text availableText{Find("availableText")};
    Ref<board::MoveWithCurveOptimized> animationCo;

private:
    void OnEnable() override { OnUpdateButtonUI(); }
    void OnDisable() override;
    void OnTick(int seconds);
    static bool IsShotReady();
};

}  // namespace game::challenge
