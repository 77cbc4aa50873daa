#pragma once

#include "game/Game.h"

namespace game::screens {

/// A backdrop in the colours of the room tier.
class GamePlayBackground : public Component {
public:
    static constexpr auto kLayout = "screens/GamePlayBackground";

    using Component::Component;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetColors();

    Image imageBackground{Find("imageBackground")};
};

}  // namespace game::screens
