#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/Game.h"
#include "platform/net/ServerAddress.h"

namespace server {
class Server;
}

namespace app {

/// The server that this run plays against: the one named by `--server`, or else one that runs inside the game.
class ChosenServer {
public:
    /// Throws when `option` is no address or the built-in server cannot start. A database of its own that cannot be
    /// read is set aside for a new one (a link in its place is moved, never what it leads to); one that cannot be
    /// moved, that a newer build has written, or a link to where no file can be made, is left alone, and no server
    /// runs.
    ChosenServer(const std::string& option, const std::string& profileFolder);
    ~ChosenServer();

    const platform::ServerAddress& Address() const { return *address; }
    /// For the preferences and the secret. Accounts, inventories and cached documents mean nothing on another server.
    const std::string& StateFolder() const { return stateFolder; }
    game::KeptProgress KeptProgress() const { return keptProgress; }

private:
    void StartBuiltIn();
    void PlayOffline(game::KeptProgress why);

    std::unique_ptr<server::Server> builtIn;
    std::optional<platform::ServerAddress> address;
    std::string stateFolder;
    game::KeptProgress keptProgress = game::KeptProgress::Read;
};

}  // namespace app
