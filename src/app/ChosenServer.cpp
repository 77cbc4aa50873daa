#include "app/ChosenServer.h"

#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

#include "server/Server.h"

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

    builtIn = std::make_unique<server::Server>(
        server::ServerOptions{.ports = {0, 0, 0}, .database = stateFolder + "/server.sqlite"});
    address = platform::ServerAddress::Loopback(builtIn->Ports());
}

ChosenServer::~ChosenServer() = default;

}  // namespace app
