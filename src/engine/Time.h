#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

/// A date and time of day on the device's wall clock.
using DateTime = std::chrono::local_seconds;
/// The same clock uncut, for measuring how long something took: stamps cut to whole seconds first would make the
/// difference up to a second too long or too short.
using LocalInstant = std::chrono::local_time<std::chrono::system_clock::duration>;

/// "dd-MM-yyyy HH:mm:ss", the one form in which dates are stored.
std::string FormatDate(DateTime date);
std::optional<DateTime> ParseDate(const std::string& text);

/// The device's clocks; tests replace them.
class Clock {
public:
    virtual ~Clock() = default;
    /// Since the device booted, sleep included.
    virtual std::chrono::milliseconds Uptime() const = 0;
    virtual std::chrono::system_clock::time_point Now() const = 0;
};

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    ManualClock(std::chrono::milliseconds uptime, std::chrono::system_clock::time_point now)
        : uptime(uptime), now(now) {}

    void Advance(double seconds) { elapsed += std::chrono::duration<double>(seconds); }

    std::chrono::milliseconds Uptime() const override { return uptime + Elapsed(); }
    std::chrono::system_clock::time_point Now() const override { return now + Elapsed(); }

private:
    std::chrono::milliseconds Elapsed() const { return std::chrono::round<std::chrono::milliseconds>(elapsed); }

    std::chrono::milliseconds uptime;
    std::chrono::system_clock::time_point now;
    std::chrono::duration<double> elapsed{0};
};

namespace Time {

inline constexpr float kFixedDeltaTime = 1.0f / 120;

/// The length of this frame in game time.
float DeltaTime();
float UnscaledDeltaTime();

/// Seconds of game time since start-up. Like `Unscaled`, it stands still while the game is in the background.
double Scaled();
double Unscaled();

/// Includes the time spent in the background.
double RealtimeSinceStartup();

void SetScale(float scale);
std::int64_t FrameCount();

std::chrono::milliseconds Uptime();
std::chrono::system_clock::time_point UtcNow();
/// Cut to whole seconds.
DateTime LocalNow();
LocalInstant LocalInstantNow();

}  // namespace Time

}  // namespace engine
