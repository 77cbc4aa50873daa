/*
 * Lays out the baseline of one side and converts between world points and places along it. The
 * constructor turns and moves the object and puts the two ends on its x axis. The conversions work
 * in that local space, so the same code serves every side.
 */
#include "game/board/striker/PlayerSide.h"

#include "game/board/Layers.h"

namespace game::board {
namespace {

constexpr float kMarkingSize = 0.34f;

float RotationOf(PlayerSideType type) {
    switch (type) {
        case PlayerSideType::RIGHT: return 90;
        case PlayerSideType::BACK: return 180;
        case PlayerSideType::LEFT: return 270;
        default: return 0;
    }
}

}  // namespace

PlayerSide::PlayerSide(GameObject& object, PlayerSideType type, float distanceFromCenter, float halfLength)
    : Component(object), type(type), left(object.CreateChild("left")), right(object.CreateChild("right")) {
    object.SetLocalRotation(RotationOf(type));
    // The offset turns by the same angle as the object: for RIGHT, {0, -d} turned by 90 degrees
    // becomes {d, 0}, and the up axis points back to the centre.
    object.SetLocalPosition(Rotated({0, -distanceFromCenter}, RotationOf(type)));
    left.SetLocalPosition({-halfLength, 0});
    right.SetLocalPosition({halfLength, 0});
    for (GameObject* end : {&left, &right}) {
        // The markings start hidden, until ActivateSideColor shows them.
        GameObject& marking = end->CreateChild("marking", false);
        srColors.emplace_back(marking.Add<SpriteRenderer>("effects/disc", Vec2(kMarkingSize), SortingOrder::kMarking));
    }
}

Vec2 PlayerSide::GetPosition() const {
    return (left.Position() + right.Position()) / 2.0f;
}

Vec2 PlayerSide::GetStrikerPosition(Vec2 point) const {
    const float x = gameObject.InverseTransformPoint(point).x;
    return gameObject.TransformPoint({std::clamp(x, left.LocalPosition().x, right.LocalPosition().x), 0});
}

// With a half length of 2, a point at local x 1 gives (1 + 2) / 4 = 0.75.
float PlayerSide::GetNormalizePos(Vec2 point) const {
    return InverseLerp(left.LocalPosition().x, right.LocalPosition().x, gameObject.InverseTransformPoint(point).x);
}

Vec2 PlayerSide::GetPosFromNormalizeValue(float ratio) const {
    return gameObject.TransformPoint(Lerp(left.LocalPosition(), right.LocalPosition(), ratio));
}

void PlayerSide::ActivateSideColor(bool active) {
    for (SpriteRenderer* marking : srColors) marking->gameObject.SetActive(active);
}

void PlayerSide::SetSideColor(Color color) {
    for (SpriteRenderer* marking : srColors) marking->color = color;
}

}  // namespace game::board
