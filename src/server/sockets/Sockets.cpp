#include "server/sockets/Sockets.h"

#include "protocol/RoomMessages.h"
#include "protocol/SocketIo.h"
#include "server/Context.h"
#include "server/ServerOptions.h"
#include "server/backend/Accounts.h"
#include "server/friends/FriendsService.h"
#include "server/http/Router.h"
#include "server/http/Upgrade.h"
#include "server/rooms/RoomService.h"
#include "server/social/SocialGraph.h"
#include "server/sockets/ConnectionThreads.h"
#include "server/sockets/WebSocket.h"
#include "server/storage/Database.h"

namespace server {
namespace {

Identity LoadIdentity(Sql& sql, const std::string& token) {
    Identity identity{.playerId = RequireCaller(sql, token).playerId};
    if (const auto account = FindAccountOfPlayer(sql, identity.playerId)) {
        identity.socialId = account->id;
        identity.socialName = account->name;
        for (const SocialFriend& each : FriendsOf(sql, *account)) identity.friendIds.insert(each.id);
    }
    return identity;
}

Identify IdentifyIn(Database& database) {
    return [&database](const std::string& token, std::function<void(std::optional<Identity>)> answer) {
        const auto identity = std::make_shared<Identity>();
        database.Run([identity, token](Sql& sql) { *identity = LoadIdentity(sql, token); },
                     [identity, answer = std::move(answer)](std::exception_ptr failure) {
                         answer(failure ? std::nullopt : std::optional(std::move(*identity)));
                     });
    };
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

void ServeSockets(const Context& context) {
    // The friends service is light and lives on the network thread; the rooms carry the crowd.
    const auto rooms = std::make_shared<RoomService>(IdentifyIn(context.database), context.options.roomMembers,
                                                     RoomService::Searching::OnThreadOfTheirOwn);
    // The rooms hold searches to an allowance for each address.
    context.router.WebSocket(
        protocol::rooms::kPath,
        HandlerOf(
            RoomService::kLimits, [&threads = context.connectionThreads]() -> auto& { return threads.Next(); },
            [rooms](Peer& peer, const std::string& address) { return rooms->Open(peer, address); }));
    const auto friends = std::make_shared<FriendsService>(IdentifyIn(context.database));
    context.router.WebSocket(protocol::socketio::kPath,
                             HandlerOf(
                                 FriendsService::kLimits, [&io = context.io]() -> auto& { return io; },
                                 [friends](Peer& peer, const std::string&) { return friends->Open(peer); }));
}

}  // namespace server
