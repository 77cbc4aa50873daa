#pragma once

#include "engine/render/Renderer.h"
#include "game/Game.h"

namespace game::board {

class AimLineImages;

/// A finger that presses a phantom striker and pulls back, over and over. Only the animation camera sees it.
class AimDemonstration final : public Component {
public:
    explicit AimDemonstration(GameObject& object);

    /// Over a striker at that place, turned like its side and with its picture.
    void Play(Vec2 position, float rotation, Sprite strikerSprite);
    /// Ends it and hides its pictures.
    void Stop();
    bool IsPlaying() const { return clip.IsRunning(); }

private:
    Routine StrikerAimPower();
    void Pull(float share, float angle);

    SpriteRenderer& animationStriker;
    SpriteRenderer& fingerSprite;
    Ref<AimLineImages> aimLine;
    RoutineHandle clip;
};

}  // namespace game::board
