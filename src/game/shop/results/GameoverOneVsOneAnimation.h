/*
 * Selects PotSound::AtStart for the shared result animation and adds no other behaviour.
 */
#pragma once

#include "game/shop/results/GameoverAnimation.h"

namespace game::shop {

class GameoverOneVsOneAnimation final : public GameoverAnimation {
public:
    explicit GameoverOneVsOneAnimation(GameObject& object) : GameoverAnimation(object, PotSound::AtStart) {}
};

}  // namespace game::shop
