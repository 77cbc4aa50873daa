#pragma once

#include <ctime>

#include "engine/Time.h"

namespace platform {

class SystemClock final : public engine::Clock {
public:
    std::chrono::milliseconds Uptime() const override {
        // Unlike the steady clock, this one goes on counting while the machine sleeps.
        timespec time{};
        clock_gettime(CLOCK_BOOTTIME, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::milliseconds(time.tv_nsec / 1'000'000);
    }

    std::chrono::system_clock::time_point Now() const override { return std::chrono::system_clock::now(); }
};

}  // namespace platform
