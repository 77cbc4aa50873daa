/*
 * Puts the data, catalogue, inventory, chest and converter components on the root of one
 * TestWorld, for tests that need no board.
 */
#pragma once

#include "game/core/data/DataManager.h"
#include "game/economy/catalogue/StrikerAndPucksManager.h"
#include "game/economy/chests/ChestManager.h"
#include "game/economy/inventory/InventoryDataConverter.h"
#include "game/economy/inventory/InventoryManager.h"
#include "support/TestWorld.h"

namespace support {

/// The catalogue, the player's inventory and the key chests, with no login.
struct EconomyWorld {
    // Has to stay the first member: the references below are initialized after it, through its
    // root, and are valid only while it lives.
    TestWorld world;
    game::core::DataManager& data = world.Root().Add<game::core::DataManager>();
    game::economy::StrikerAndPucksManager& catalogue = world.Root().Add<game::economy::StrikerAndPucksManager>();
    game::economy::InventoryManager& owned = world.Root().Add<game::economy::InventoryManager>();
    game::economy::ChestManager& chests = world.Root().Add<game::economy::ChestManager>();
    game::economy::InventoryDataConverter& converter = world.Root().Add<game::economy::InventoryDataConverter>();
};

}  // namespace support
