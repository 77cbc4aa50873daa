/*
 * Supplies the server's time as seconds, as strictly rising microseconds and as local date text.
 */
#include "server/Clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>

#include <fmt/chrono.h>

#include "base/Dates.h"

namespace server {

std::int64_t UnixSeconds() {
    return std::time(nullptr);
}

std::int64_t UnixMicroseconds() {
    static std::atomic<std::int64_t> last = 0;
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::int64_t previous = last.load();
    // A failed exchange reloads `previous`, so the maximum is worked out afresh. With 100 stored
    // and the clock set back to 90, the call stores and returns 101.
    while (!last.compare_exchange_weak(previous, std::max(now, previous + 1))) {
    }
    return std::max(now, previous + 1);
}

std::string FormatDate(std::int64_t unixSeconds) {
    return base::FormatDate(fmt::localtime(static_cast<std::time_t>(unixSeconds)));
}

}  // namespace server
