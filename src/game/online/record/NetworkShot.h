#pragma once

#include "game/Game.h"

namespace game::online {

/// A numbered piece of a shot's text.
struct NetworkShotUnit {
    int index = 0;
    std::string data;
    bool isLast = false;
};

struct NetworkShot {
    /// Closes the unit, which drops the separator after its last frame.
    void Add(NetworkShotUnit unit) {
        if (!unit.data.empty()) unit.data.pop_back();
        Call(onAdded, units.emplace_back(std::move(unit)));
    }

    std::vector<NetworkShotUnit> units;
    std::function<void(const NetworkShotUnit&)> onAdded;
};

}  // namespace game::online
