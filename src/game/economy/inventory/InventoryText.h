#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/inventory/Key.h"

namespace game::economy {

/// The stored form of an inventory, "strikers@pucks@keys@chests":
///
///     id$cards$level&...  @  id$cards&...  @  type#count#room$...&...  @  requirement&time
///
/// Keys are grouped by type in ascending order, and inside a group by room in the order first received.
struct InventoryText {
    struct Striker {
        int id;
        int cards;
        int level;
    };
    struct Puck {
        int id;
        int cards;
    };

    /// Nothing unless all of the text is well formed and every number is within reason.
    static std::optional<InventoryText> Parse(std::string_view text);
    std::string Format() const;

    std::vector<Striker> strikers;
    std::vector<Puck> pucks;
    std::vector<Key> keys;
    int keyRequirement = 1;
    std::string firstOpenedChestTime;
};

}  // namespace game::economy
