#pragma once

#include "game/Game.h"

namespace game::board {

/// A piece's shadow, which falls away from the board's light. Add it to the piece's own object.
class CoinShadow final : public Component {
public:
    /// The shadow is a child of `holder` and shows with it.
    CoinShadow(GameObject& object, GameObject& holder, float pieceRadius);

private:
    void OnEnable() override;
    void Update() override;

    GameObject& transformShadow;
    double lastUpdateTime = 0;
};

}  // namespace game::board
