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

/// `home` gives each new connection its thread.
template <class Service>
Router::UpgradeHandler HandlerOf(std::shared_ptr<Service> service, std::function<boost::asio::io_context&()> home) {
    return [service = std::move(service), home](Upgrade&& upgrade) {
        const auto open = [service, address = upgrade.request.peerAddress](Peer& peer) {
            // The rooms hold searches to an allowance for each address.
            if constexpr (requires { service->Open(peer, address); })
                return service->Open(peer, address);
            else
                return service->Open(peer);
        };
        AcceptWebSocket(std::move(upgrade), Service::kLimits, open, home());
    };
}

}  // namespace

void ServeSockets(const Context& context) {
    // The friends service is light and lives on the network thread; the rooms carry the crowd.
    context.router.WebSocket(
        protocol::rooms::kPath,
        HandlerOf(
            std::make_shared<RoomService>(IdentifyIn(context.database), context.options.roomMembers,
                                          RoomService::Searching::OnThreadOfTheirOwn),
            [&threads = context.connectionThreads]() -> auto& { return threads.Next(); }));
    context.router.WebSocket(
        protocol::socketio::kPath,
        HandlerOf(
            std::make_shared<FriendsService>(IdentifyIn(context.database)), [&io = context.io]() -> auto& {
                return io;
            }));
}

}  // namespace server
