#include "server/sockets/Sockets.h"

#include "protocol/RoomMessages.h"
#include "protocol/SocketIo.h"
#include "server/AttemptLimiter.h"
#include "server/Context.h"
#include "server/ServerOptions.h"
#include "server/backend/Accounts.h"
#include "server/friends/FriendsService.h"
#include "server/http/Router.h"
#include "server/http/Upgrade.h"
#include "server/rooms/RoomService.h"
#include "server/social/SocialGraph.h"
#include "server/sockets/ConnectionThreads.h"
#include "server/sockets/UnknownTokens.h"
#include "server/sockets/WebSocket.h"
#include "server/storage/Database.h"

namespace server {
namespace {

constexpr size_t kUnknownTokensKept = 10'000;
constexpr std::chrono::minutes kUnknownTokensKeptFor{1};
constexpr std::chrono::seconds kHandshakeRefill{30};
constexpr std::chrono::seconds kHandshakeRefusalDelay{1};

/// Nothing where the database does not know the token, or knows it only as expired.
std::optional<Identity> LoadIdentity(Sql& sql, const std::string& token) {
    Identity identity;
    try {
        identity.playerId = RequireCaller(sql, token).playerId;
    } catch (const Refusal& refusal) {
        if (refusal.Code() != protocol::ErrorCode::NotSignedIn) throw;
        return std::nullopt;
    }
    if (const auto account = FindAccountOfPlayer(sql, identity.playerId)) {
        identity.socialId = account->id;
        identity.socialName = account->name;
        for (const SocialFriend& each : FriendsOf(sql, *account)) identity.friendIds.insert(each.id);
    }
    return identity;
}

/// Every token that the database turns down takes a job of its own, so an address's tries are held to its rate of
/// handshakes, and a token that it has turned down lately, or one that cannot be a token, is refused without one.
Identify IdentifyIn(Database& database, std::shared_ptr<UnknownTokens> unknown) {
    LookUpToken lookUp = [&database](const std::string& token,
                                     std::function<void(std::optional<Identity>, bool isUnknown)> answer) {
        const auto found = std::make_shared<std::optional<Identity>>();
        database.Run([found, token](Sql& sql) { *found = LoadIdentity(sql, token); },
                     [found, answer = std::move(answer)](std::exception_ptr failure) {
                         // A failure to ask says nothing of the token.
                         if (failure) return answer(std::nullopt, false);
                         const bool isUnknown = !found->has_value();
                         answer(std::move(*found), isUnknown);
                     });
    };
    return IdentifyKnownTokens(std::move(lookUp), std::move(unknown));
}

/// `home` gives each new connection its thread; `open` starts its conversation, knowing where the client connects from.
Router::UpgradeHandler HandlerOf(const SocketLimits& limits, std::function<boost::asio::io_context&()> home,
                                 std::function<std::shared_ptr<Conversation>(Peer&, const std::string&)> open) {
    return [&limits, home = std::move(home), open = std::move(open)](Upgrade&& upgrade) {
        AcceptWebSocket(
            std::move(upgrade), limits,
            [open, address = upgrade.request.peerAddress](Peer& peer) { return open(peer, address); }, home());
    };
}

}  // namespace

Router::Admission HandshakeRate(size_t perAddress) {
    if (perAddress == 0) return {};
    const auto handshakes = std::make_shared<AttemptLimiter>(
        TokenBucket(static_cast<double>(perAddress) / kHandshakeRefill.count(), static_cast<double>(perAddress)));
    return [handshakes](const HttpRequest& request) -> std::optional<Router::TurnedAway> {
        if (handshakes->TryAttempt(AddressKey(request.peerAddress), std::chrono::steady_clock::now())) {
            return std::nullopt;
        }
        // The connection still counts among its address's while it waits, so one that asks again and again is refused
        // no more often than it may hold connections.
        return Router::TurnedAway{
            ErrorResponse(protocol::ErrorCode::TooManyAttempts, "Too many sockets opened from this address"),
            kHandshakeRefusalDelay};
    };
}

void ServeSockets(const Context& context) {
    const auto unknown = std::make_shared<UnknownTokens>(kUnknownTokensKept, kUnknownTokensKeptFor);
    const Identify identify = IdentifyIn(context.database, unknown);
    const Router::Admission admit = HandshakeRate(context.options.connectionsPerAddress);
    // The friends service is light and lives on the network thread; the rooms carry the crowd.
    const auto rooms = std::make_shared<RoomService>(identify, context.options.roomMembers,
                                                     RoomService::Searching::OnThreadOfTheirOwn);
    // The rooms hold searches to an allowance for each address.
    context.router.WebSocket(
        protocol::rooms::kPath,
        HandlerOf(
            RoomService::kLimits, [&threads = context.connectionThreads]() -> auto& { return threads.Next(); },
            [rooms](Peer& peer, const std::string& address) { return rooms->Open(peer, address); }),
        admit);
    const auto friends = std::make_shared<FriendsService>(identify);
    context.router.WebSocket(protocol::socketio::kPath,
                             HandlerOf(
                                 FriendsService::kLimits, [&io = context.io]() -> auto& { return io; },
                                 [friends](Peer& peer, const std::string&) { return friends->Open(peer); }),
                             admit);
}

}  // namespace server
