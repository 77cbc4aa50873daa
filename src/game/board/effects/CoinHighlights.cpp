/*
 * Draws a pulsing ring at the listed coins that are in play. The object's own local x is the
 * signal: the curve mover drives it in a loop, and AppendQuads reads it as both the opacity and
 * the size of the rings.
 */
#include "game/board/effects/CoinHighlights.h"

#include "game/board/BoardSettings.h"
#include "game/board/Coin.h"
#include "game/board/Layers.h"
#include "game/board/effects/MoveWithCurveOptimized.h"
#include "game/physics/Collider.h"

namespace game::board {
namespace {

constexpr float kSmallestRing = 2.0f * Coin::RADIUS;
constexpr float kLargestRing = 2.3f * Coin::RADIUS;

MoveWithCurveOptimized::Path PulsePath() {
    // The position on disabling has to be 0, which hides the rings; the mover's default of 1 would
    // leave them at full strength.
    return {.endPos = {1, 0},
            .speed = BoardSettings::Get().highlightSpeed,
            .animationCurve = ease::Pulse(),
            .useLoop = true,
            .onDisablePos = Vec2(0)};
}

}  // namespace

CoinHighlights::CoinHighlights(GameObject& object, std::vector<Ref<Coin>> coins)
    : Renderer(object), pulse(object.Add<MoveWithCurveOptimized>(PulsePath())), coins(std::move(coins)) {
    sortingOrder = SortingOrder::kCoinHighlight;
    pulse.Stop();
}

void CoinHighlights::AppendQuads(std::vector<Quad>& quads) const {
    const float strength = gameObject.LocalPosition().x;
    if (strength <= 0) return;
    const Color color = BoardSettings::Get().highlightColor.WithAlpha(strength);
    // At strength 0.5 the size is 2.15 coin radii.
    const float size = Lerp(kSmallestRing, kLargestRing, strength);
    for (const Coin* coin : coins) {
        // Coins stay in the list for good, so those that cannot collide or whose picture is off
        // are passed over here.
        if (!coin->myCollider->IsCollidable() || !coin->goVisual2D->IsActive()) continue;
        quads.push_back(
            {"effects/ring-thick", color, coin->gameObject.Position(), {size, 0}, {0, size}, Vec2(kLargestRing)});
    }
}

}  // namespace game::board
