/*
 * Keeps friendships as pairs of opposite rows in social_invitations: a row says that one account
 * has invited another, and two accounts are friends once each has a row to the other, so accepting
 * is simply inviting back. Inviting and declining claim a key for the pair and look up the caller
 * and the name again when they run. Listing and the profile query only read, and claim nothing.
 */
#include "server/social/Invitations.h"

#include "protocol/SocialOperations.h"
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

/// Friends and unanswered invitations together.
constexpr int kMaxInvited = 500;

protocol::GraphPerson Person(const std::string& id, const std::string& name) {
    return {.name = name, .picture = {{.url = PicturePath(id)}}, .id = id};
}

SocialAccount RequireFriendsPermission(Sql& sql, std::string_view accessToken) {
    SocialAccount account = RequireAccount(sql, accessToken);
    if (!account.allowsFriends) throw Refusal(ErrorCode::Forbidden, "The friends permission has not been granted");
    return account;
}

std::string RequireIdOf(Sql& sql, const std::string& name) {
    // A text that cannot be a name gets the same refusal as an unknown name, without a query.
    if (protocol::CanBeSocialName(name)) {
        if (auto id = sql.Value<std::string>("SELECT id FROM social_accounts WHERE name_key = ?", NameKey(name)))
            return *id;
    }
    throw Refusal(ErrorCode::UnknownName, "Nobody has that name");
}

// Looks one way only; a friendship needs the opposite row as well.
bool HasInvited(Sql& sql, const std::string& from, const std::string& to) {
    return sql.Value<std::int64_t>("SELECT created FROM social_invitations WHERE from_id = ? AND to_id = ?", from, to)
        .has_value();
}

protocol::GraphProfile QueryGraph(Sql& sql, const protocol::QueryGraph& request) {
    const SocialAccount me = RequireAccount(sql, request.accessToken);
    if (request.query != protocol::kProfileQuery) throw Refusal(ErrorCode::BadRequest, "Unknown graph query");
    protocol::GraphProfile profile{Person(me.id, me.name), {}};
    for (const SocialFriend& each : FriendsOf(sql, me)) profile.friends.data.push_back(Person(each.id, each.name));
    return profile;
}

/// The invitations between two accounts, which an invitation and a decline write. Claimed, so that two servers writing
/// two pairs in opposite orders take them in one order rather than each wait for the other's row still to be committed.
std::string PairKey(const std::string& one, const std::string& other) {
    // Ordering the ids gives both sides the same key: "12" sorts before "7" as text, so either
    // caller hashes "12/7".
    return "invitations:" + Hash(std::min(one, other) + '/' + std::max(one, other));
}

/// Checks the caller as the operation does, so that a refusal is the same whichever comes first.
template <auto RequireCaller, class Request>
std::vector<std::string> PairClaimed(Sql& sql, const Request& request) {
    const SocialAccount me = RequireCaller(sql, request.accessToken);
    return {PairKey(me.id, RequireIdOf(sql, request.name))};
}

protocol::InvitationOutcome Invite(Sql& sql, const protocol::Invite& request, const std::vector<std::string>&) {
    const SocialAccount me = RequireFriendsPermission(sql, request.accessToken);
    const std::string other = RequireIdOf(sql, request.name);
    if (other == me.id) throw Refusal(ErrorCode::OwnName, "That is your own name");
    // Inviting again keeps the first row and its time, so the invitation does not move in the
    // other's list.
    sql.Execute("INSERT INTO social_invitations VALUES (?, ?, ?) ON CONFLICT DO NOTHING", me.id, other, UnixSeconds());
    // Counted after the insert, and only for rows that the caller sent: the 500th passes and the
    // 501st is refused, while repeating an invitation at 500 adds no row and still passes.
    if (sql.Value<int>("SELECT COUNT(*) FROM social_invitations WHERE from_id = ?", me.id) > kMaxInvited) {
        throw Refusal(ErrorCode::TooManyInvitations, "Too many friends and invitations");
    }
    // The caller's row is in place by now, so the opposite row alone decides whether this
    // invitation completed a friendship.
    return {.areFriends = HasInvited(sql, other, me.id)};
}

protocol::GraphPeople ListInvitations(Sql& sql, const protocol::ListInvitations& request) {
    // The left join looks for the caller's answer to each invitation, and the null test keeps
    // those without one. The oldest 50 come first, so later ones appear as earlier ones are
    // answered or declined.
    const auto rows = sql.Rows<std::string, std::string>(
        "SELECT a.id, a.name FROM social_invitations theirs JOIN social_accounts a ON a.id = theirs.from_id "
        "LEFT JOIN social_invitations mine ON mine.from_id = theirs.to_id AND mine.to_id = theirs.from_id "
        "WHERE theirs.to_id = ? AND mine.from_id IS NULL ORDER BY theirs.created, a.name_key LIMIT 50",
        RequireFriendsPermission(sql, request.accessToken).id);
    protocol::GraphPeople people;
    for (const auto& [id, name] : rows) people.data.push_back(Person(id, name));
    return people;
}

// Needs only an account, so that a caller who has not granted the friends permission can still
// decline. Declining an invitation that is not there deletes nothing and succeeds all the same.
protocol::Done Decline(Sql& sql, const protocol::DeclineInvitation& request, const std::vector<std::string>&) {
    const SocialAccount me = RequireAccount(sql, request.accessToken);
    const std::string other = RequireIdOf(sql, request.name);
    // With both rows there it is a friendship, which a stale dialog must not undo.
    if (!HasInvited(sql, me.id, other)) {
        sql.Execute("DELETE FROM social_invitations WHERE from_id = ? AND to_id = ?", other, me.id);
    }
    return {};
}

}  // namespace

void ServeInvitations(const Context& context) {
    context.api.Open<protocol::QueryGraph>(QueryGraph);
    context.api.Open<protocol::Invite>(Invite, PairClaimed<RequireFriendsPermission, protocol::Invite>);
    context.api.Open<protocol::ListInvitations>(ListInvitations);
    context.api.Open<protocol::DeclineInvitation>(Decline, PairClaimed<RequireAccount, protocol::DeclineInvitation>);
}

}  // namespace server
