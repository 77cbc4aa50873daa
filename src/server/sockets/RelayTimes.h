#pragma once

#include <chrono>
#include <cstdint>

namespace server {

/// How long relayed messages stayed in the server, from the read that brought them to the write that passes them on.
/// Any thread may record; the figures cover everything since the last report.
class RelayTimes {
public:
    struct Report {
        std::uint64_t messages = 0;
        double millisecondsP50 = 0;
        double millisecondsP99 = 0;
    };

    static void Record(std::chrono::steady_clock::duration wait);
    /// And starts afresh.
    static Report Take();
};

}  // namespace server
