/*
 * Builds the game's clients around one `ServerLink` and hands them to the world as its services.
 * The room and friends clients get a function that reads the login token from that link, so they
 * follow a new login. At the end, `Finish` gives outstanding saves up to ten seconds.
 */
#include "platform/net/Network.h"

#include "base/Files.h"
#include "base/Json.h"
#include "engine/scene/World.h"

namespace platform {
namespace {

constexpr std::chrono::seconds kPatienceAtQuit{10};

void PostToGame(engine::Action action) {
    engine::World::Current().Post(std::move(action));
}

std::string SocketRoot(const ServerAddress& address) {
    return address.SocketUrl("").toEncoded().toStdString();
}

RoomConnection::Regions LoadRegions(const ServerAddress& ownServer) {
    auto regions = base::FromJson<RoomConnection::Regions>(base::ReadAsset("data/regions.json"));
    for (auto& [name, text] : regions) {
        // An empty entry stands for `ownServer`. One that does not parse throws, so a bad asset
        // stops the construction of `Network`.
        const std::optional<ServerAddress> address = text.empty() ? ownServer : ServerAddress::Parse(text);
        if (!address) throw std::runtime_error("data/regions.json: the address of " + name + " is not valid");
        text = SocketRoot(*address);
    }
    return regions;
}

}  // namespace

// `address` is moved into `link`, so the later members read `link.address` instead. That needs
// `link` to stay the first member declared.
Network::Network(ServerAddress address, const std::string& stateFolder)
    : link(std::move(address), PostToGame),
      backend(link, stateFolder + "/secret"),
      realtime(LoadRegions(link.address), [this] { return link.loginToken; }),
      friendsSocket(SocketRoot(link.address), [this] { return link.loginToken; }),
      social(link, stateFolder + "/social-login", [this](ServerLink::Request request, engine::Http::Callback done) {
          backend.SendInTurn(std::move(request), std::move(done));
      }) {}

void Network::ProvideTo(engine::World& world) {
    world.Provide<engine::Backend>(backend);
    world.Provide<engine::Http>(web);
    world.Provide<engine::Realtime>(realtime);
    world.Provide<engine::FriendsSocket>(friendsSocket);
    world.Provide<engine::SocialNetwork>(social);
}

void Network::Finish() {
    backend.FinishSaves(kPatienceAtQuit);
}

}  // namespace platform
