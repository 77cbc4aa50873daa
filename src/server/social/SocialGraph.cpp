/*
 * Resolves an access token or a linked player to a social account, and works out that account's
 * friends. Callers get a SocialAccount first and hand it to FriendsOf, which relies on its
 * allowsFriends flag instead of reading it again. All state is in the database, reached through
 * the caller's Sql.
 */
#include "server/social/SocialGraph.h"

#include <boost/algorithm/string/case_conv.hpp>

#include "server/Clock.h"
#include "server/Crypto.h"
#include "server/http/Message.h"
#include "server/storage/Sql.h"

namespace server {
namespace {

// The query must take one parameter and select id, name and allows_friends in that order.
std::optional<SocialAccount> FindAccount(Sql& sql, Statement query, const std::string& key) {
    const auto rows = sql.Rows<std::string, std::string, int>(query, key);
    if (rows.empty()) return std::nullopt;
    const auto& [id, name, allowsFriends] = rows.front();
    return SocialAccount{id, name, allowsFriends != 0};
}

}  // namespace

std::string NameKey(std::string_view name) {
    return boost::to_lower_copy(std::string(name), std::locale::classic());
}

SocialAccount RequireAccount(Sql& sql, std::string_view accessToken) {
    const std::string tokenHash = Hash(accessToken);
    const std::int64_t now = UnixSeconds();
    // The comparison is strict, so a token last noted exactly 30 days (2,592,000 seconds) ago is
    // refused.
    const auto rows = sql.Rows<std::string, std::string, int, std::int64_t>(
        "SELECT a.id, a.name, a.allows_friends, t.used FROM social_tokens t "
        "JOIN social_accounts a ON a.id = t.social_id WHERE t.token_hash = ? AND t.used > ?",
        tokenHash, now - kSocialTokenUnusedFor.count());
    if (rows.empty()) throw Refusal(protocol::ErrorCode::BadCredentials, "The access token is unknown");
    const auto& [id, name, allowsFriends, used] = rows.front();
    // A token's use is written down once in a while, not at every request.
    if (now - used >= kSocialTokenUseNotedEvery.count()) {
        // A use 59 minutes after the noted one is not written, so the 30 days may run from almost
        // an hour before the last use.
        sql.Execute("UPDATE social_tokens SET used = ? WHERE token_hash = ?", now, tokenHash);
    }
    return {id, name, allowsFriends != 0};
}

std::optional<SocialAccount> FindAccountOfPlayer(Sql& sql, const std::string& playerId) {
    return FindAccount(sql,
                       "SELECT a.id, a.name, a.allows_friends FROM social_links l "
                       "JOIN social_accounts a ON a.id = l.social_id WHERE l.player_id = ?",
                       playerId);
}

std::vector<SocialFriend> FriendsOf(Sql& sql, const SocialAccount& account) {
    if (!account.allowsFriends) return {};
    // An invitation counts only if its reverse exists: A to B alone gives nothing. The left join
    // keeps friends without a linked player.
    const auto rows = sql.Rows<std::string, std::string, std::string>(
        "SELECT a.id, a.name, l.player_id FROM social_invitations mine "
        "JOIN social_invitations theirs ON theirs.from_id = mine.to_id AND theirs.to_id = mine.from_id "
        "JOIN social_accounts a ON a.id = mine.to_id LEFT JOIN social_links l ON l.social_id = a.id "
        "WHERE mine.from_id = ? AND a.allows_friends = 1 ORDER BY a.name_key",
        account.id);
    std::vector<SocialFriend> friends;
    friends.reserve(rows.size());
    for (const auto& [id, name, playerId] : rows) friends.push_back({id, name, playerId});
    return friends;
}

}  // namespace server
