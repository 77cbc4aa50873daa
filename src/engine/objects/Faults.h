#pragma once

#include <exception>

#include "engine/Log.h"

namespace engine {

/// Runs game code on the engine's behalf. A mistake in one callback ends that callback and not the player's match.
template <class Callback>
bool ContainFaults(Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& error) {
        Log::Write(Log::Level::Fault, error.what());
        return false;
    }
}

}  // namespace engine
