/*
 * Prints messages to stderr and passes them to the registered listeners, with one mutex guarding
 * the list and the console switch.
 */
#include "engine/Log.h"

#include <cstdlib>
#include <mutex>
#include <vector>

namespace engine::Log {
namespace {

std::mutex mutex;
std::vector<Listener*> listeners;
bool isConsoleEnabled = true;
// Being set is enough, even to an empty value.
const bool isConsoleForced = std::getenv("TOVENMARK_LOG") != nullptr;

}  // namespace

void Write(Level level, std::string_view message) {
    constexpr const char* kNames[] = {"info", "warning", "error", "fault"};
    const std::scoped_lock lock(mutex);
    if (isConsoleEnabled || isConsoleForced || level == Level::Fault) {
        fmt::print(stderr, "{}: {}\n", kNames[static_cast<int>(level)], message);
    }
    // Runs under the lock, so a listener must not log or create or destroy a Listener from within
    // hear.
    for (const Listener* listener : listeners) listener->hear(level, message);
}

void SetConsoleEnabled(bool enabled) {
    const std::scoped_lock lock(mutex);
    isConsoleEnabled = enabled;
}

Listener::Listener(std::function<void(Level, std::string_view)> hear) : hear(std::move(hear)) {
    const std::scoped_lock lock(mutex);
    listeners.push_back(this);
}

Listener::~Listener() {
    // Waits for a Write in progress, so hear is not called once this returns.
    const std::scoped_lock lock(mutex);
    std::erase(listeners, this);
}

}  // namespace engine::Log
