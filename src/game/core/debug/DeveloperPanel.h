#pragma once

#include "game/Game.h"

namespace game::core {

/// The menu's debug panels and the price tool, behind a button at the screen's edge and F1. It exists only with
/// `--developer`.
class DeveloperPanel : public Component {
public:
    static constexpr auto kLayout = "core/DeveloperPanel";

    explicit DeveloperPanel(GameObject& object);
};

}  // namespace game::core
