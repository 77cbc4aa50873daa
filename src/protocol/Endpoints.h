#pragma once

#include <cstdint>
#include <string_view>

namespace protocol {

/// Every port answers every path, so one reverse proxy can stand in front of a whole server.
struct Ports {
    std::uint16_t game = 4000;     ///< the backend, push tokens and the sockets
    std::uint16_t reports = 5000;  ///< the publisher's reports and the payment relay
    std::uint16_t time = 5005;     ///< the clock and the connectivity probe
};

inline constexpr std::string_view kGameTokenHeader = "X-Game-Token";
inline constexpr std::string_view kBearerPrefix = "Bearer ";

}  // namespace protocol
