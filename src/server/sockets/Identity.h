#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

namespace server {

/// Who is behind a connection, as the server's own records said when it was opened.
struct Identity {
    std::string playerId;
    /// These three are empty for a guest.
    std::string socialId;
    std::string socialName;
    std::set<std::string> friendIds;
};

/// Looks up a backend session token and answers once, with nothing for an unknown token: at once on the caller's
/// thread where that needs no database, or later on the network thread.
using Identify = std::function<void(const std::string& token, std::function<void(std::optional<Identity>)> answer)>;

}  // namespace server
