/*
 * Runs a program as a child process, with its output and errors going to a log file. The
 * constructor forks and execs; from then on the log is what the test learns from, read whole by
 * Output and polled by AwaitLine. The member pid names the child until Wait reaps it and is 0
 * afterwards, so the destructor knows whether there is still something to kill.
 */
#include "server_support/ChildProcess.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Files.h"

namespace test {
namespace {

using namespace std::chrono_literals;

constexpr int kCouldNotStart = 127;
constexpr int kSignalled = 128;

[[noreturn]] void Become(char* const* arguments, int log, std::optional<User> user) {
    // The signals that the starting thread has blocked, to take them itself, are the program's to handle.
    sigset_t none;
    sigemptyset(&none);
    pthread_sigmask(SIG_SETMASK, &none, nullptr);
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    // The group goes first, since a process that has given up root may no longer change it. The
    // parent learns of a failure here as exit status 127 from Wait.
    if (user && (setgid(user->gid) != 0 || setuid(user->uid) != 0 || chdir("/") != 0)) _exit(kCouldNotStart);
    // A change of user clears this, so it comes last.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    execvp(arguments[0], arguments);
    _exit(kCouldNotStart);
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> command, std::string logFile, std::optional<User> user)
    : logFile(std::move(logFile)) {
    // Built before the fork: another thread may hold the allocator's lock at that moment, and the
    // child's copy of it would never be released.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const int log = open(this->logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // Linux ties PR_SET_PDEATHSIG to the thread that forks, so the child is also killed when that
    // thread ends before the process does.
    pid = fork();
    if (pid == 0) Become(arguments.data(), log, user);
    close(log);
    if (pid < 0) throw std::runtime_error("Cannot start " + command.front());
}

// A child that cannot be stopped ends the test run.
ChildProcess::~ChildProcess() {  // NOLINT(bugprone-exception-escape)
    if (pid > 0) Stop(SIGKILL);
}

int ChildProcess::Wait() {
    if (pid <= 0) throw std::logic_error("The process has already ended");
    int status = 0;
    // The id is given up along with the child: the system may reuse it, and a later Stop would hit
    // a stranger.
    waitpid(std::exchange(pid, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
}

int ChildProcess::Stop(int signal) {
    // An id of 0 would send the signal to the test's whole process group.
    if (pid > 0) kill(pid, signal);
    return Wait();
}

std::string ChildProcess::Output() const {
    return base::ReadFile(logFile).value_or("");
}

std::string ChildProcess::AwaitLine(std::string_view text) const {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    for (bool hasEnded = false; !hasEnded && std::chrono::steady_clock::now() < deadline;
         std::this_thread::sleep_for(5ms)) {
        // Looked at before the output, so that what it wrote before it ended is read.
        siginfo_t ended{};
        // WNOWAIT leaves the child for Wait to reap. While it still runs, WNOHANG makes the call
        // succeed too, and only si_pid, left at 0, tells the difference.
        hasEnded = pid > 0 && waitid(P_PID, pid, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid != 0;
        const std::string output = Output();
        const size_t start = output.find(text);
        const size_t end = output.find('\n', start);
        // A line without its newline may be half written, so it is looked for again in the next
        // round.
        if (start != std::string::npos && end != std::string::npos) {
            return output.substr(start + text.size(), end - start - text.size());
        }
    }
    throw std::runtime_error("No \"" + std::string(text) + "\" in:\n" + Output());
}

}  // namespace test

namespace test {

ChildProcess StartServerProgram(const std::string& folder, const std::vector<std::string>& options) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tovenmark-server");
    std::vector<std::string> command = {program,         "--port=0",   "--report-port=0",
                                        "--time-port=0", "--database", folder + "/server.sqlite"};
    command.insert(command.end(), options.begin(), options.end());
    return ChildProcess(std::move(command), folder + "/server.log");
}

std::uint16_t AwaitGamePort(const ChildProcess& server) {
    // The conversion stops at the first character that is no digit: "5000, 5001" gives 5000.
    return static_cast<std::uint16_t>(std::stoi(server.AwaitLine(", ports ")));
}

}  // namespace test
