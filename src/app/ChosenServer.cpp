#include "app/ChosenServer.h"

#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

#include "base/Files.h"
#include "engine/Log.h"
#include "server/Server.h"
#include "server/storage/Database.h"

namespace app {
namespace {

platform::ServerAddress ParseOption(const std::string& option) {
    const auto address = platform::ServerAddress::Parse(option);
    if (!address) throw std::runtime_error("--server takes a host, HOST:PORT or an http, https, ws or wss URL");
    if (address->IsExposed()) {
        fmt::print(stderr, "Warning: the connection to {} is not encrypted. Prefer an https:// address.\n", option);
    }
    return *address;
}

}  // namespace

ChosenServer::ChosenServer(const std::string& option, const std::string& profileFolder) {
    if (!option.empty()) address = ParseOption(option);
    stateFolder = fmt::format("{}/servers/{}", profileFolder, address ? address->FolderName() : "built-in");
    std::filesystem::create_directories(stateFolder);
    if (address) return;

    const std::string database = stateFolder + "/server.sqlite";
    try {
        StartBuiltIn();
    } catch (const server::DamagedDatabase& damage) {
        // The old file stays whole beside the new one, for whoever can mend it.
        const auto aside = base::SetFileAside(database, {"-wal", "-shm", "-journal"});
        if (aside) {
            engine::Log::Warning("{}; it is kept as {}, and a new one begins", damage.what(), *aside);
            keptProgress = game::KeptProgress::SetAside;
            StartBuiltIn();
            return;
        }
        // Never over it, nor beside it under another name that a later start would not know: the game plays offline.
        engine::Log::Warning("{}; it cannot be moved aside, so it is left as it is, and the game plays offline",
                             damage.what());
        PlayOffline(game::KeptProgress::Unreadable);
    } catch (const server::UnreachableDatabase& unreachable) {
        // Whoever made the link meant the progress to be kept there, and may yet bring that place back.
        engine::Log::Warning("{}; it is left as it is, and the game plays offline", unreachable.what());
        PlayOffline(game::KeptProgress::Unreadable);
    } catch (const server::NewerDatabase& newer) {
        engine::Log::Warning("{}: {} is left as it is, and the game plays offline", newer.what(), database);
        PlayOffline(game::KeptProgress::FromNewerBuild);
    }
}

void ChosenServer::PlayOffline(game::KeptProgress why) {
    keptProgress = why;
    // Nothing listens there, so every request fails at once.
    address = platform::ServerAddress::Loopback({0, 0, 0});
}

void ChosenServer::StartBuiltIn() {
    builtIn = std::make_unique<server::Server>(
        server::ServerOptions{.ports = {0, 0, 0}, .database = stateFolder + "/server.sqlite"});
    address = platform::ServerAddress::Loopback(builtIn->Ports());
}

ChosenServer::~ChosenServer() = default;

}  // namespace app
