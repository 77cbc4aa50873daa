#include "server/Clock.h"

#include <ctime>

#include <fmt/chrono.h>

#include "base/Dates.h"

namespace server {

std::int64_t UnixSeconds() {
    return std::time(nullptr);
}

std::string FormatDate(std::int64_t unixSeconds) {
    return base::FormatDate(fmt::localtime(static_cast<std::time_t>(unixSeconds)));
}

}  // namespace server
