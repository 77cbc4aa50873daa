#pragma once

#include <mutex>

#include "game/Game.h"

namespace game::core {

/// Copies everything but warnings from the log into a file in the data folder, one file for each run.
class ExceptionHandler : public Component {
public:
    using Component::Component;

private:
    void Awake() override;
    void OnDestroy() override { listener.reset(); }
    /// On any thread.
    void Hear(Log::Level level, std::string_view message);

    std::string folder;
    std::mutex fileMutex;
    /// Empty until the first message.
    std::string fileName;
    std::optional<Log::Listener> listener;
};

}  // namespace game::core
