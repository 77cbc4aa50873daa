#pragma once

#include "game/Game.h"

namespace game::board {

/// A piece's shadow, which falls away from the board's light. Add it to the piece's own object.
class CoinShadow final : public Component {
public:
    CoinShadow(GameObject& object, float pieceRadius);

private:
    void OnEnable() override { Cast(); }
    void Update() override;

    void Cast();

    GameObject& transformShadow;
    double lastUpdateTime = 0;
};

}  // namespace game::board
