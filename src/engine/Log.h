#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace engine::Log {

/// A `Fault` is a mistake in the game itself (an escaped exception, a QML warning), and fails any test that meets it.
enum class Level { Info, Warning, Error, Fault };

/// Safe on any thread.
void Write(Level level, std::string_view message);

/// Whether messages reach the console. Faults always do, and listeners hear everything.
void SetConsoleEnabled(bool enabled);

/// Hears every message for as long as it lives, on the thread that logs it. It must not log.
class Listener {
public:
    explicit Listener(std::function<void(Level, std::string_view)> hear);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    friend void Write(Level, std::string_view);
    std::function<void(Level, std::string_view)> hear;
};

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::Log
