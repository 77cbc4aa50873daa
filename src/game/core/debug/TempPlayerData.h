#pragma once

#include "game/Game.h"

namespace game::core {

/// Shows how the player's rank comes about.
class TempPlayerData : public Component {
public:
    using Component::Component;

private:
    void OnEnable() override;
    void Show(std::string_view textName, const auto& value) const {
        Text(Find(textName)).SetText(fmt::to_string(value));
    }
};

}  // namespace game::core
