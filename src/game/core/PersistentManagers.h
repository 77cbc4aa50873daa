#pragma once

#include "game/Game.h"

namespace game::core {

/// Adds the managers that live as long as the process, switched off and in the order in which they must wake.
void AddPersistentManagers(GameObject& root);

}  // namespace game::core
