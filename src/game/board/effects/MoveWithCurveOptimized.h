#pragma once

#include "game/Game.h"

namespace game::board {

/// Moves its object's local position along a curve while it is enabled.
class MoveWithCurveOptimized final : public Component {
public:
    struct Path {
        Vec2 startPos{0};
        Vec2 endPos{0};
        /// Runs per second.
        float speed = 1;
        Curve animationCurve = ease::Linear();
        bool useLoop = false;
        Vec2 onDisablePos{1};
        bool disableScriptAfterAnimation = true;
    };

    MoveWithCurveOptimized(GameObject& object, Path path) : Component(object), path(std::move(path)) {}

    void Animate();
    void Stop() { SetEnabled(false); }

    Event<> afterAnimaton;

private:
    void Update() override;
    void OnDisable() override;
    void Finish();

    Path path;
    float progress = 0;
    bool isStopped = false;
};

}  // namespace game::board
