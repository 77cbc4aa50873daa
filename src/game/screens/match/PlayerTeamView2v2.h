#pragma once

#include "game/Game.h"

namespace game::screens {

/// The one turn clock that all four seats share in two against two.
class PlayerTeamView2v2 : public Component {
public:
    using Component::Component;

    void SetTime(float shareLeft, float turnSeconds);

private:
    void OnEnable() override;
    void OnDisable() override;

    Image timerFillImage{Find("timerFillImage")};
    Text timerText{Find("timerText")};
    Image backGroundImage{Find("backGroundImage")};
};

}  // namespace game::screens
