/*
 * Sets up the shared result panel with the one-on-one animation, which it adds to the panel's own
 * object.
 */
#pragma once

#include "game/screens/match/BaseGameOverType.h"
#include "game/shop/results/GameoverOneVsOneAnimation.h"

namespace game::screens {

class GameOver1v1 final : public BaseGameOverType {
public:
    explicit GameOver1v1(GameObject& object)
        : BaseGameOverType(object, object.Add<shop::GameoverOneVsOneAnimation>(), 1) {}
};

}  // namespace game::screens
