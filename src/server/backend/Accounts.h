#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/storage/Sql.h"

namespace server {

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

/// A table of tokens, each kept as a hash beside its owner and when it was issued, in microseconds.
struct TokenTable {
    /// When the tenth newest of an owner's tokens was issued.
    Statement tenthNewest;
    /// Ends an owner's tokens issued before a time, but for one.
    Statement endOlder;
};

/// Each device logs in once, and a player has a few: the logins and the social sign-ins keep their owners' ten newest
/// tokens each.
void KeepTenNewestTokens(Sql& sql, const TokenTable& table, const std::string& owner, const std::string& newest);

/// Ends the logins that a social sign-in has given, as it ends.
void EndLoginsOfSignIn(Sql& sql, const std::string& signInHash);

/// Throws a Refusal for a token that is unknown or has expired.
Caller RequireCaller(Sql& sql, std::string_view token);

}  // namespace server
