#pragma once

#include <deque>
#include <functional>
#include <string_view>

#include "player/RemotePlayer.h"
#include "server/Server.h"
#include "server_support/ScratchFolder.h"

namespace support {

/// A real server and players in processes of their own, whose clocks move in step. However slow the machine, nobody's
/// game runs ahead of another's, so a journey may rely on the game's own time limits.
///
/// Let time pass here: a command that waits moves only that player's clock.
class Party {
public:
    static constexpr double kStepSeconds = 0.2;

    /// With a database of its own, or on the one that `--database` would be given. The games poll the server every
    /// `pollSeconds`.
    explicit Party(std::string database = {}, float pollSeconds = server::ServerOptions{}.pollSeconds);

    /// A new device, at its first start. `options` are the driver's; a "--server" among them replaces the party's.
    RemotePlayer& Add(std::vector<std::string> options = {});
    /// Gives the command to every running player at once.
    void DoAll(const std::string& command);

    void Wait(double seconds);
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, double limitSeconds = 60);
    void Until(RemotePlayer& player, const std::string& name, double limitSeconds = 60);
    void TapWhenReady(RemotePlayer& player, const std::string& name, double limitSeconds = 60);

    /// Everybody who is in a match shoots when on turn, until the condition holds.
    void PlayUntil(const std::function<bool()>& condition, std::string_view what, double limitSeconds = 1800);
    void PlayToTheEnd();

    /// What every running game shows, for a failure's message.
    std::string Describe();
    int ServerPort() const { return server.Ports().game; }

    test::ScratchFolder folder;
    server::Server server;
    std::deque<RemotePlayer> players;
};

}  // namespace support
