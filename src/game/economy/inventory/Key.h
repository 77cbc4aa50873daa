#pragma once

#include "game/core/Enums.h"

namespace game::economy {

struct Key {
    bool operator==(const Key&) const = default;

    core::KeyType keyType = core::KeyType::BRONZE;
    /// The tier whose reward table fills the chest that this key opens.
    int roomIdFromWhereItCameFrom = 0;
};

}  // namespace game::economy
