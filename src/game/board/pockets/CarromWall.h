#pragma once

#include "game/Game.h"

namespace engine {
class Collider2D;
}

namespace game::board {

class Coin;
class Striker;

/// The ring around the board. It takes out of play whatever gets past the cushions.
class CarromWall final : public Component {
public:
    explicit CarromWall(GameObject& object);

private:
    void OnTriggerEnter(Collider2D& collider);
    static void DeactivateCoin(Coin& coin);
    static void HideStriker(Striker& striker);
};

}  // namespace game::board
