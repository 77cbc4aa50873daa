#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

class Sql;

struct SocialAccount {
    std::string id;
    std::string name;
    bool allowsFriends = false;
};

struct SocialFriend {
    std::string id;
    std::string name;
    /// Empty for one who has never played.
    std::string playerId;
};

/// The form in which names are compared, so that "Asha" and "asha" are one account.
std::string NameKey(std::string_view name);

/// An access token that has not been used for this long ends.
inline constexpr std::chrono::seconds kSocialTokenUnusedFor = std::chrono::days(30);
inline constexpr std::chrono::seconds kSocialTokenUseNotedEvery = std::chrono::hours(1);

/// Throws a Refusal for an access token that is unknown, has been signed out, pushed out by ten newer ones or left
/// unused for too long. Notes its use.
SocialAccount RequireAccount(Sql& sql, std::string_view accessToken);
std::optional<SocialAccount> FindAccountOfPlayer(Sql& sql, const std::string& playerId);

/// By name. A friendship counts only while both sides grant the friends permission.
std::vector<SocialFriend> FriendsOf(Sql& sql, const SocialAccount& account);

}  // namespace server
