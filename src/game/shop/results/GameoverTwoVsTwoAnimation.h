/*
 * Selects PotSound::WithCoins for the shared result animation and adds no other behaviour.
 */
#pragma once

#include "game/shop/results/GameoverAnimation.h"

namespace game::shop {

class GameoverTwoVsTwoAnimation final : public GameoverAnimation {
public:
    explicit GameoverTwoVsTwoAnimation(GameObject& object) : GameoverAnimation(object, PotSound::WithCoins) {}
};

}  // namespace game::shop
