#include "platform/net/Network.h"

#include "engine/scene/World.h"

namespace platform {
namespace {

constexpr std::chrono::seconds kPatienceAtQuit{10};

void PostToGame(engine::Action action) {
    engine::World::Current().Post(std::move(action));
}

}  // namespace

Network::Network(ServerAddress address, const std::string& stateFolder)
    : link(std::move(address), PostToGame), backend(link, stateFolder + "/secret") {}

void Network::ProvideTo(engine::World& world) {
    world.Provide<engine::Backend>(backend);
    world.Provide<engine::Http>(web);
}

void Network::Finish() {
    backend.FinishSaves(kPatienceAtQuit);
}

}  // namespace platform
