/*
 * Shows a countdown and slides it in and out of view, with `Pose` turning one number into
 * visibility, opacity and position.
 */
#include "game/shop/chests/ChestUIPanel.h"

#include "game/core/text/LocTextSetter.h"

namespace game::shop {
namespace {

constexpr float kInSeconds = 0.4f;
constexpr float kOutSeconds = 0.25f;
constexpr Vec2 kOutOfView{0, -48};

}  // namespace

ChestUIPanel::ChestUIPanel(GameObject& object) : Component(object) {
    Find("keyTimerRow").Add<core::LocTextSetter>();
    ChestTimer(false);
}

void ChestUIPanel::SetTime(std::string_view time, float shareLeft) const {
    timerText.SetText(time);
    chestTimerFill.SetFill(shareLeft);
}

Routine ChestUIPanel::Slide(bool isIn) {
    // `Pose` takes 1 as shown and 0 as hidden, so the way out inverts its curve.
    co_await Tween(isIn ? kInSeconds : kOutSeconds,
                   [&](float t) { Pose(isIn ? ease::OutBack().Evaluate(t) : 1 - ease::In().Evaluate(t)); });
}

void ChestUIPanel::Pose(float shown) const {
    chestTimer.SetActive(shown > 0);
    chestTimer.SetAlpha(shown);
    // A value of 0.5 puts the timer at y -24. An overshooting ease carries it past its rest place:
    // 1.1 gives y 4.8.
    chestTimer->SetLocalPosition(kOutOfView * (1 - shown));
}

}  // namespace game::shop
