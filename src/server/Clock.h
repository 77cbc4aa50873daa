#pragma once

#include <cstdint>
#include <string>

namespace server {

std::int64_t UnixSeconds();

/// Microseconds since 1970, later with each call in this process, so that of two things stamped by one server the
/// later never seems to be the earlier.
std::int64_t UnixMicroseconds();

/// "dd-MM-yyyy HH:mm:ss" in the server's time zone: the form in which the game reads dates.
std::string FormatDate(std::int64_t unixSeconds);

}  // namespace server
