/*
 * Logs players in through social accounts, links accounts to players, and lets friends read each
 * other's records. Login and link each come with a second function that names what the request
 * claims, a player or a still unlinked account; LogIn then works from that claim. The reads all go
 * through PlayingFriends, so one rule decides who counts as a friend. The link itself is a row in
 * social_links, whose unique columns settle races between servers.
 */
#include "server/social/SocialLogins.h"

#include <algorithm>

#include "base/Strings.h"
#include "protocol/FriendOperations.h"
#include "server/Clock.h"
#include "server/Context.h"
#include "server/Crypto.h"
#include "server/backend/Api.h"
#include "server/social/Pictures.h"
#include "server/social/SocialGraph.h"
#include "server/storage/Sql.h"

namespace server {
namespace {

using protocol::ErrorCode;

constexpr size_t kMaxKeyBytes = 64;

std::optional<std::string> FindLinkedPlayer(Sql& sql, const std::string& socialId) {
    return sql.Value<std::string>("SELECT player_id FROM social_links WHERE social_id = ?", socialId);
}

// False when either side is taken, since both the account and the player are unique in the table.
// The callers work out which of the two it was.
bool TryLink(Sql& sql, const std::string& socialId, const std::string& playerId) {
    return sql.Execute("INSERT INTO social_links VALUES (?, ?) ON CONFLICT DO NOTHING", socialId, playerId) > 0;
}

// Looks again before creating, because the account may have been linked since the claim was made.
std::string FindOrCreatePlayer(Sql& sql, const std::string& socialId) {
    if (auto known = FindLinkedPlayer(sql, socialId)) return *known;
    std::string playerId = CreatePlayer(sql);
    if (TryLink(sql, socialId, playerId)) return playerId;
    // Another server on the same database has just done the same.
    sql.Execute("DELETE FROM players WHERE id = ?", playerId);
    // The new player could not have had a link, so the insert failed on the account, and the
    // winner's link is there to read.
    return FindLinkedPlayer(sql, socialId).value();
}

// Empty when the caller has no linked account. Friends without a player are dropped, so every
// playerId returned can be used to look up records.
std::vector<SocialFriend> PlayingFriends(Sql& sql, const Caller& caller) {
    const auto account = FindAccountOfPlayer(sql, caller.playerId);
    if (!account) return {};
    std::vector<SocialFriend> friends = FriendsOf(sql, *account);
    std::erase_if(friends, [](const SocialFriend& each) { return each.playerId.empty(); });
    return friends;
}

/// A record that cannot be read cannot be cleaned either, so it is not handed out.
std::string WithoutDeviceId(const std::string& record) {
    auto fields = base::TryFromJson<std::map<std::string, base::RawJson>>(record);
    if (!fields) throw Refusal(ErrorCode::NoRecord, "The friend's record is unreadable");
    // Names match in any case, so both DeviceID and deviceid go. The other fields keep their raw
    // JSON values.
    std::erase_if(*fields, [](const auto& field) { return base::EqualsIgnoringCase(field.first, "deviceId"); });
    return base::ToJson(*fields);
}

/// An account that is not linked yet, which a login or a link may link while another server's batch does too: that
/// one holds its row, still to be committed, which this would wait for out of the order that claims keep.
std::string UnlinkedAccount(const std::string& socialId) {
    return "social:" + Hash(socialId);
}

/// The account's player, whose logins its login may end, or the account while it has none.
std::vector<std::string> LinkedPlayer(Sql& sql, const protocol::LoginWithSocialToken& request) {
    const std::string socialId = RequireAccount(sql, request.accessToken).id;
    auto playerId = FindLinkedPlayer(sql, socialId);
    return {playerId ? std::move(*playerId) : UnlinkedAccount(socialId)};
}

// Claims the account even if it is linked already; Link finds that out and refuses.
std::vector<std::string> AccountToLink(Sql& sql, const Caller&, const protocol::LinkSocialAccount& request) {
    return {UnlinkedAccount(RequireAccount(sql, request.accessToken).id)};
}

protocol::Login LogIn(Sql& sql, const protocol::LoginWithSocialToken& request,
                      const std::vector<std::string>& claimed) {
    const SocialAccount account = RequireAccount(sql, request.accessToken);
    // A claim that equals the account's own key means no player was linked when it was made. Any
    // other claim is the player's id and is used as it stands.
    const std::string playerId =
        claimed.front() == UnlinkedAccount(account.id) ? FindOrCreatePlayer(sql, account.id) : claimed.front();
    return {IssueLoginToken(sql, playerId, Hash(request.accessToken)), playerId, account.id, account.name};
}

protocol::SocialIdentity Link(Sql& sql, const Caller& caller, const protocol::LinkSocialAccount& request) {
    const SocialAccount account = RequireAccount(sql, request.accessToken);
    if (TryLink(sql, account.id, caller.playerId)) return {account.id, account.name};
    // Also when it is this very player's: a link is rewarded, and must succeed only once.
    if (FindLinkedPlayer(sql, account.id))
        throw Refusal(ErrorCode::SocialAccountTaken, "The account is already linked");
    // The insert failed though the account has no link, so the conflict was on the player.
    throw Refusal(ErrorCode::Forbidden, "The player is linked to another account");
}

protocol::Friends ListFriends(Sql& sql, const Caller& caller, const protocol::ListFriends&) {
    protocol::Friends reply;
    for (const SocialFriend& each : PlayingFriends(sql, caller)) {
        reply.friends.push_back({each.playerId, each.id, each.name, PicturePath(each.id)});
    }
    return reply;
}

protocol::FriendEntries ListEntries(Sql& sql, const Caller& caller, const protocol::ListFriendEntries& request) {
    RequireStoredText("key", request.key, kMaxKeyBytes);
    protocol::FriendEntries reply;
    for (const SocialFriend& each : PlayingFriends(sql, caller)) {
        const auto rows = sql.Rows<std::string, std::int64_t, std::int64_t>(
            "SELECT value, created, modified FROM player_data WHERE player_id = ? AND key = ?", each.playerId,
            request.key);
        // A friend with no record under this key adds no entry, so the reply may be shorter than
        // the list of friends.
        for (const auto& [value, created, modified] : rows) {
            reply.entries.push_back({each.playerId, value, FormatDate(created), FormatDate(modified)});
        }
    }
    return reply;
}

protocol::Attachment GetAttachment(Sql& sql, const Caller& caller, const protocol::GetFriendAttachment& request) {
    RequireStoredText("key", request.key, kMaxKeyBytes);
    // Checked before the record is looked up, so a stranger gets Forbidden whether or not the
    // record exists. An empty playerId matches nobody, as PlayingFriends leaves those out.
    if (std::ranges::count(PlayingFriends(sql, caller), request.playerId, &SocialFriend::playerId) == 0) {
        throw Refusal(ErrorCode::Forbidden, "Only friends may read a record");
    }
    const auto record = sql.Value<std::string>("SELECT attachment FROM player_data WHERE player_id = ? AND key = ?",
                                               request.playerId, request.key);
    if (!record) throw Refusal(ErrorCode::NoRecord, "The friend has no record");
    return {WithoutDeviceId(*record)};
}

}  // namespace

void ServeSocialLogins(const Context& context) {
    // The handler receives the claims that LinkedPlayer returned, and no Caller, since login is
    // open to clients not yet signed in.
    context.api.Open<protocol::LoginWithSocialToken>(LogIn, LinkedPlayer);
    context.api.SignedIn<protocol::LinkSocialAccount>(Link, AccountToLink);
    context.api.Reads<protocol::ListFriends>(ListFriends);
    context.api.Reads<protocol::ListFriendEntries>(ListEntries);
    context.api.Reads<protocol::GetFriendAttachment>(GetAttachment);
}

}  // namespace server
