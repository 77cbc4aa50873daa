#pragma once

#include "engine/render/Renderer.h"
#include "game/Game.h"

namespace game::board {

class Coin;
class MoveWithCurveOptimized;

/// The rings that pulse on the coins of one colour while it is on turn.
class CoinHighlights final : public Renderer {
public:
    CoinHighlights(GameObject& object, std::vector<Ref<Coin>> coins);

    void AppendQuads(std::vector<Quad>& quads) const override;

    /// The rings show while it is enabled. Its object's x is their strength, 0 to 1.
    MoveWithCurveOptimized& pulse;

private:
    std::vector<Ref<Coin>> coins;
};

}  // namespace game::board
