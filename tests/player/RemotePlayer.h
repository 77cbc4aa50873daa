#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include "player/MatchStatus.h"

namespace support {

/// The real game in a process of its own: a tovenmark-driver that never outlives this object, or the thread that
/// started it. Its clock moves only while it carries out a command; its connections stay alive in between.
class RemotePlayer {
public:
    /// Starts the game with these options of the driver.
    explicit RemotePlayer(std::vector<std::string> options);
    RemotePlayer(const RemotePlayer&) = delete;
    ~RemotePlayer();

    /// The driver's answer, without its "ok". Throws on an error, which includes any fault in the game.
    std::string Do(const std::string& command);
    bool Sees(const std::string& name) { return Do("sees " + name) == "yes"; }
    bool CanTap(const std::string& name) { return Do("can-tap " + name) == "yes"; }
    bool Reads(const std::string& text) { return Do("reads " + text) == "yes"; }
    MatchStatus Status();

    // The two halves of `Do`, so that several players can work at once.
    void Send(const std::string& command);
    std::string Receive();

    /// The game gets no word that it ends.
    void Kill();
    /// On the same data.
    void Start();
    bool IsRunning() const { return pid > 0; }

private:
    std::vector<std::string> commandLine;
    pid_t pid = 0;
    int channel = -1;
    std::string lastCommand;
    std::string unread;
};

}  // namespace support
