#pragma once

#include "engine/queries/Physics2D.h"
#include "engine/render/Renderer.h"
#include "game/Game.h"

namespace game::board {

class CarromHole;

/// The aim help's prediction: the path to the first coin, directly or off one cushion, and where that coin will go.
class AimGuide final : public Component {
public:
    explicit AimGuide(GameObject& object);

    void Predict(Vec2 start, Vec2 direction);
    /// Hides the marks on the coin and, with `includingPath`, the path too.
    void Clear(bool includingPath);

    /// The pocket that the coin is heading for, if its way is clear.
    const CarromHole* PredictedPocket() const { return pocketCarromHole; }

private:
    void PredictBounce(Vec2 start, Vec2 direction, const Hit2D& wall);
    void MarkCoin(const Hit2D& hit);
    void HighlightPocket(CarromHole* pocket);

    SpriteRenderer& guideOne;
    SpriteRenderer& guideTwo;
    GameObject& targetTrajectoryParent;
    SpriteRenderer& ghost;
    SpriteRenderer& course;
    SpriteRenderer& coinMarker;
    Ref<CarromHole> pocketCarromHole;
};

}  // namespace game::board
