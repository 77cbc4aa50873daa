#pragma once

#include "game/Game.h"

namespace game::physics {

class Collider;

/// A contact between two pieces, valid within the step that found it.
struct CollisionInfo {
    Collider* collider;
    /// The hitting piece's centre at the moment of contact.
    Vec2 colliderPos;
    /// On the other piece's rim.
    Vec2 collisionPoint;
    /// Degrees between the hitting piece's force and the way to the contact; the straightest contact is served first.
    float bearing;
};

}  // namespace game::physics
