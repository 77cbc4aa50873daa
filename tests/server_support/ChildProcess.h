#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace test {

struct User {
    uid_t uid;
    gid_t gid;
};

/// A program that writes to a log file and never outlives this object, or the test should that crash.
class ChildProcess {
public:
    ChildProcess(std::vector<std::string> command, std::string logFile, std::optional<User> user = std::nullopt);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    /// The exit status, or 128 plus the signal that ended it.
    int Wait();
    int Stop(int signal);

    pid_t Id() const { return pid; }
    std::string Output() const;
    /// Returns the rest of the first line that holds `text`. Throws when none comes.
    std::string AwaitLine(std::string_view text) const;

private:
    std::string logFile;
    pid_t pid = 0;
};

/// The server program built beside the running one, on free ports with its SQLite database in `folder`, logging to
/// "server.log" there; `options` go after those.
ChildProcess StartServerProgram(const std::string& folder, const std::vector<std::string>& options = {});

/// The game's port of a server program that was started on free ones, once it listens.
std::uint16_t AwaitGamePort(const ChildProcess& server);

}  // namespace test
