#pragma once

#include <cstdint>
#include <string>

namespace server {

std::int64_t UnixSeconds();

/// "dd-MM-yyyy HH:mm:ss" in the server's time zone: the form in which the game reads dates.
std::string FormatDate(std::int64_t unixSeconds);

}  // namespace server
