#pragma once

#include "engine/render/Renderer.h"
#include "game/Game.h"

namespace game::board {

enum class PlayerSideType { NONE, FRONT, BACK, LEFT, RIGHT };

/// One side of the board. Its baseline runs along its x axis, and its up axis points into the board.
class PlayerSide : public Component {
public:
    /// Turns its object to face the board's centre from that side, and puts it on the baseline.
    PlayerSide(GameObject& object, PlayerSideType type, float distanceFromCenter, float halfLength);

    /// The middle of the baseline.
    Vec2 GetPosition() const;
    float GetRotation() const { return gameObject.Rotation(); }
    /// The point of the baseline that is nearest to `point`.
    Vec2 GetStrikerPosition(Vec2 point) const;
    /// 0 at the left end and 1 at the right.
    float GetNormalizePos(Vec2 point) const;
    Vec2 GetPosFromNormalizeValue(float ratio) const;

    void ActivateSideColor(bool active);
    void SetSideColor(Color color);

    const PlayerSideType type;
    /// The baseline's ends.
    GameObject& left;
    GameObject& right;

private:
    std::vector<Ref<SpriteRenderer>> srColors;
};

}  // namespace game::board
