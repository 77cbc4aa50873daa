#pragma once

#include "game/Game.h"

namespace game::screens {
class TurnIndicator;
}

namespace game::shop {

/// Lights a seat of the two-against-two layout while it is on turn.
class TwoVsTwoTurnChangeAnimation : public Component {
public:
    TwoVsTwoTurnChangeAnimation(GameObject& object, screens::TurnIndicator& turnIndicator);

    void AnimateIn() { Restart(animation, In()); }
    void AnimateOut() { Restart(animation, Out()); }
    /// The look between dim (0) and lit (1).
    void SetValues(float t);

private:
    Routine In();
    Routine Out();

    Widget playerProfile{Find("playerProfile")};
    Image activeBg{Find("activeBg")};
    Image playerImage{Find("imageProfilePic")};
    Image fill{Find("imageTimerFill")};
    Ref<screens::TurnIndicator> turnIndicator;
    Color litFillColor;
    RoutineHandle animation;
};

}  // namespace game::shop
