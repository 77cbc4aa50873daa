#pragma once

#include "game/Game.h"
#include "game/core/Enums.h"

namespace game::board {
class Coin;
}

namespace game::rules {

/// All of the board's pucks of one colour.
class PlayerCoins final : public Component {
public:
    PlayerCoins(GameObject& object, core::CoinType coinType) : Component(object), coinType(coinType) {}

    /// Gives them, and their copies that fly across the screen, that puck picture.
    void SetSprites(int coinIndex);

    const core::CoinType coinType;
    std::vector<Ref<board::Coin>> myCoins;
};

}  // namespace game::rules
