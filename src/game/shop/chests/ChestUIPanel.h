#pragma once

#include "game/Game.h"

namespace game::shop {

/// The time until the chests ask for a single key again.
class ChestUIPanel : public Component {
public:
    static constexpr auto kLayout = "shop/ChestUIPanel";

    explicit ChestUIPanel(GameObject& object);

    void SetTime(std::string_view time, float shareLeft) const;
    void ChestTimerAnimation(bool isIn) { Restart(slide, Slide(isIn)); }
    void ChestTimer(bool isIn) const { Pose(isIn ? 1 : 0); }

private:
    Routine Slide(bool isIn);
    void Pose(float shown) const;

    CanvasGroup chestTimer{Find("chestTimer")};
    Text timerText{Find("timerText")};
    Image chestTimerFill{Find("chestTimerFill")};
    RoutineHandle slide;
};

}  // namespace game::shop
