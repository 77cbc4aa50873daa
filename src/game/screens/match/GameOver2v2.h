/*
 * Sets up the shared result panel with the two-on-two animation, which it adds to the panel's own
 * object.
 */
#pragma once

#include "game/screens/match/BaseGameOverType.h"
#include "game/shop/results/GameoverTwoVsTwoAnimation.h"

namespace game::screens {

class GameOver2v2 final : public BaseGameOverType {
public:
    explicit GameOver2v2(GameObject& object)
        : BaseGameOverType(object, object.Add<shop::GameoverTwoVsTwoAnimation>(), 2) {}
};

}  // namespace game::screens
