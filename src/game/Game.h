#pragma once

#include "engine/Engine.h"

namespace game {

using namespace engine;

/// Registers the four scenes with the running world and opens the menu.
void Launch();

}  // namespace game
