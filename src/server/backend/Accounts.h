#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace server {

class Sql;
struct Context;

/// Who is asking.
struct Caller {
    std::string playerId;
    /// Tells one login of the player from another.
    std::string loginId;
    /// When that login was made, in Unix seconds.
    std::int64_t signedIn = 0;
};

/// Players, their device logins and their names.
void ServeAccounts(const Context& context);

/// Adds a player without a name or a record and returns the id.
std::string CreatePlayer(Sql& sql);

/// Signs the player in. The token that it returns is stored only as a hash.
std::string IssueLoginToken(Sql& sql, const std::string& playerId);

/// Throws a Refusal for a token that is unknown or has expired.
Caller RequireCaller(Sql& sql, std::string_view token);

}  // namespace server
