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
    /// When that login was made, in microseconds since 1970; for one made before they were kept, the start of its
    /// second.
    std::int64_t signedIn = 0;
};

/// Players, their device logins and their names.
void ServeAccounts(const Context& context);

/// Adds a player without a name or a record and returns the id.
std::string CreatePlayer(Sql& sql);

/// Signs the player in, ending the player's oldest logins beyond the newest few. The token that it returns is stored
/// only as a hash. `signInHash` names the social sign-in that asks for it, if one does.
std::string IssueLoginToken(Sql& sql, const std::string& playerId, const std::string& signInHash = "");

/// Ends the logins that a social sign-in has given, as it ends.
void EndLoginsOfSignIn(Sql& sql, const std::string& signInHash);

/// Throws a Refusal for a token that is unknown or has expired.
Caller RequireCaller(Sql& sql, std::string_view token);

}  // namespace server
