/*
 * Runs the driver as a child process and talks to it over a socket pair that serves as its
 * standard input and output. Each command is one line and gets one line in answer, beginning with
 * "ok" unless something went wrong. Each `Send` therefore needs its `Receive` before the next, or
 * answers are taken for those of other commands. The command line is kept, so the game can be
 * started again after `Kill`.
 */
#include "player/RemotePlayer.h"

#include <array>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Json.h"

namespace support {
namespace {

constexpr int kCouldNotStart = 127;

std::string DriverPath() {
    // The driver is looked for in the folder of the running executable, whatever the working
    // directory is.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("tovenmark-driver");
}

// Runs in the child after the fork. The copies made by `dup2` do not carry the close-on-exec flag,
// so they stay open in the driver. `_exit` leaves without running the exit handlers copied from
// the parent.
[[noreturn]] void Become(char* const* arguments, int channel) {
    dup2(channel, STDIN_FILENO);
    dup2(channel, STDOUT_FILENO);
    // A copy of one of the server's sockets would keep that connection open.
    closefrom(STDERR_FILENO + 1);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    execv(arguments[0], arguments);
    _exit(kCouldNotStart);
}

}  // namespace

RemotePlayer::RemotePlayer(std::vector<std::string> options) : commandLine(std::move(options)) {
    commandLine.insert(commandLine.begin(), DriverPath());
    Start();
}

RemotePlayer::~RemotePlayer() {
    Kill();
}

void RemotePlayer::Start() {
    if (IsRunning()) throw std::logic_error("The game is running already");
    // Built before the fork, since the child of a process with several threads should not allocate
    // memory before `execv`.
    std::vector<char*> arguments;
    for (std::string& word : commandLine) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) throw std::runtime_error("No socket");
    pid = fork();
    if (pid == 0) Become(arguments.data(), ends[1]);
    // With this copy left open, `read` would never report the end of the stream after the game has
    // died.
    close(ends[1]);
    channel = ends[0];
    if (pid < 0) throw std::runtime_error("Cannot start " + commandLine.front());
}

void RemotePlayer::Kill() {
    if (!IsRunning()) return;
    kill(pid, SIGKILL);
    // Waiting for the child keeps it from staying behind as a zombie. The pid becomes 0, so a
    // second `Kill` does nothing.
    waitpid(std::exchange(pid, 0), nullptr, 0);
    close(std::exchange(channel, -1));
    // Leftovers of the old game would otherwise be read as the next one's first answer.
    unread.clear();
}

std::string RemotePlayer::Do(const std::string& command) {
    Send(command);
    return Receive();
}

MatchStatus RemotePlayer::Status() {
    return base::FromJson<MatchStatus>(Do("status"));
}

void RemotePlayer::Send(const std::string& command) {
    lastCommand = command;
    const std::string line = command + '\n';
    // With `MSG_NOSIGNAL`, a game that has ended gives an error here instead of a SIGPIPE that
    // would end the tests.
    if (send(channel, line.data(), line.size(), MSG_NOSIGNAL) != std::ssize(line))
        throw std::runtime_error(fmt::format("\"{}\": the game is not running", command));
}

std::string RemotePlayer::Receive() {
    // A read may bring part of a line or more than one. What follows the first line break stays in
    // `unread` for the next call.
    while (unread.find('\n') == unread.npos) {
        std::array<char, 4096> buffer;
        const ssize_t count = read(channel, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) throw std::runtime_error(fmt::format("\"{}\": the game has ended", lastCommand));
        unread.append(buffer.data(), count);
    }
    const std::string line = unread.substr(0, unread.find('\n'));
    unread.erase(0, line.size() + 1);
    if (!line.starts_with("ok")) throw std::runtime_error(fmt::format("\"{}\": {}", lastCommand, line));
    // "ok yes" becomes "yes". A bare "ok" is shorter than the prefix, so the cut stops at its end
    // and gives an empty string.
    return line.substr(std::min(line.size(), std::string_view("ok ").size()));
}

}  // namespace support
