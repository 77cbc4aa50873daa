/*
 * Drives the key bar, the key clip and the available state of a chest slot. The end of the key
 * clip calls `ChestUI::UpdateFillBar`, which comes back here through `FillBar`. When the count is
 * final, the slot's `CheckIfChestIsAvailable` picks the next clip and swaps the bar for the open
 * button.
 */
#include "game/shop/chests/MainManuChestAnimations.h"

#include "game/shop/chests/ChestUI.h"

namespace game::shop {
namespace {

constexpr float kKeyFillSeconds = 0.5f;
constexpr Color kGlow = Color::Hex(0xFFD35C);
constexpr auto kKeyClip = "Chest On Getting Key";

}  // namespace

MainManuChestAnimations::MainManuChestAnimations(GameObject& object, ChestUI& chestUI)
    : Component(object), chestUI(chestUI) {
    chestAvailableAnimation.OnEvent("OnKeyAnimationComplete", &chestUI, &ChestUI::UpdateFillBar);
}

void MainManuChestAnimations::KeyAnimation() {
    // A fill still running would move the bar under the key clip, and its end would start another
    // clip on the same player.
    StopAllCoroutines();
    chestAvailableAnimation.Play(kKeyClip);
}

bool MainManuChestAnimations::IsKeyAnimationPlaying() const {
    return chestAvailableAnimation.IsPlaying(kKeyClip);
}

void MainManuChestAnimations::FillBar(int keys, int required) {
    // 3 of 4 keys give 0.75, and 6 of 4 are capped at 1. A requirement of 0 gives an empty bar and
    // avoids the division.
    const float share = required > 0 ? Clamp01(float(keys) / float(required)) : 0;
    StopAllCoroutines();
    if (gameObject.IsActiveInHierarchy()) {
        StartCoroutine(FillBarAnimation(keys, required, share));
    } else {
        ShowKeys(keys, required, share);
        // A hidden slot reports completion too, so that a registered action is not left waiting.
        chestUI->CheckIfChestIsAvailable();
    }
}

Routine MainManuChestAnimations::FillBarAnimation(int keys, int required, float share) {
    co_await Tween(kKeyFillSeconds, [&](float t) {
        // The number grows evenly while the bar eases. With 10 keys, t = 0.25 shows 2, since rint
        // takes 2.5 to the even neighbour by default.
        ShowKeys(static_cast<int>(std::rint(float(keys) * t)), required, share * ease::Out().Evaluate(t));
        keyFillGlow.SetColor(kGlow.WithAlpha(share * ease::Pulse().Evaluate(t)));
    });
    chestUI->CheckIfChestIsAvailable();
}

void MainManuChestAnimations::ShowKeys(int keys, int required, float fill) const {
    keyFill.SetFill(fill);
    fillText.SetText(fmt::format("{}/{}", keys, required));
}

void MainManuChestAnimations::SetChestAvailableAnimation(bool isAvailable) {
    chestAvailableAnimation.Play(isAvailable ? "Chest Available Animation" : "New State");
    openButton.SetActive(isAvailable);
    fillGroup.SetActive(!isAvailable);
}

}  // namespace game::shop
