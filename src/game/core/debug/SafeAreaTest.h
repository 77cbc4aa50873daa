#pragma once

#include "game/Game.h"

namespace game::core {

/// Logs the screen's safe area about once a second.
class SafeAreaTest : public Component {
public:
    using Component::Component;

private:
    void Update() override;

    int updatesBeforeException = 0;
};

}  // namespace game::core
