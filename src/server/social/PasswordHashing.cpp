#include "server/social/PasswordHashing.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <sodium.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include "server/Log.h"

extern char** environ;

namespace server {
namespace {

using namespace std::chrono_literals;

/// Where a hashing process finds its end of the socket.
constexpr int kHelperSocket = 3;
/// Far beyond any password that a sign-in lets through.
constexpr std::uint32_t kMostPasswordBytes = 4096;
/// A hash takes a fraction of a second even on a busy machine; a helper silent for this long is ended.
constexpr timeval kLongestAnswer{.tv_sec = 60, .tv_usec = 0};
/// How long the calling threads hash after a helper could not be started, before one is tried again.
constexpr std::chrono::minutes kHashHereAfterFailure{1};

constexpr char kHash = 'h';
constexpr char kCheck = 'c';
constexpr char kYes = 'y';
constexpr char kNo = 'n';

std::string HashHere(const std::string& password) {
    char hash[crypto_pwhash_STRBYTES];
    const int failed = crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                         crypto_pwhash_MEMLIMIT_INTERACTIVE);
    return failed ? "" : hash;
}

bool IsPasswordHere(const std::string& password, const std::string& hash) {
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

/// A hashing thread's niceness is its own on Linux, and so is a hashing process's.
void LowerThisThreadsPriority() {
    thread_local const bool isLowered = [] {
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
        return true;
    }();
    (void)isLowered;
}

void AppendSized(std::string& message, const std::string& text) {
    const auto size = static_cast<std::uint32_t>(text.size());
    message.append(reinterpret_cast<const char*>(&size), sizeof size);
    message += text;
}

bool ReadAll(int socket, char* into, size_t size) {
    while (size > 0) {
        const ssize_t read = ::read(socket, into, size);
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) return false;
        into += read;
        size -= static_cast<size_t>(read);
    }
    return true;
}

bool ReadSized(int socket, std::string& text, std::uint32_t most) {
    std::uint32_t size = 0;
    if (!ReadAll(socket, reinterpret_cast<char*>(&size), sizeof size) || size > most) return false;
    text.resize(size);
    return ReadAll(socket, text.data(), size);
}

bool WriteAll(int socket, const std::string& message) {
    for (size_t written = 0; written < message.size();) {
        const ssize_t sent = send(socket, message.data() + written, message.size() - written, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        written += static_cast<size_t>(sent);
    }
    return true;
}

void Forget(std::string& secret) {
    sodium_memzero(secret.data(), secret.size());
    secret.clear();
}

}  // namespace

int ServeHashingRequests() {
    const int socket = kHelperSocket;
    struct stat file {};
    if (fstat(socket, &file) != 0 || !S_ISSOCK(file.st_mode)) {
        std::fprintf(stderr,
                     "%s is how the server starts the processes that hash its passwords; it is not run by hand\n",
                     kHashPasswordsArgument.data());
        return EXIT_FAILURE;
    }
    LowerThisThreadsPriority();
    if (sodium_init() < 0) return EXIT_FAILURE;
    std::string password;
    std::string hash;
    std::string reply;
    for (;;) {
        char what = 0;
        // The server has closed its end, or ended.
        if (!ReadAll(socket, &what, 1)) return EXIT_SUCCESS;
        if (!ReadSized(socket, password, kMostPasswordBytes) || !ReadSized(socket, hash, crypto_pwhash_STRBYTES)) {
            return EXIT_FAILURE;
        }
        reply.clear();
        if (what == kHash) {
            hash = HashHere(password);
            reply += hash.empty() ? kNo : kYes;
        } else if (what == kCheck) {
            reply += IsPasswordHere(password, hash) ? kYes : kNo;
            hash.clear();
        } else {
            return EXIT_FAILURE;
        }
        Forget(password);
        AppendSized(reply, hash);
        if (!WriteAll(socket, reply)) return EXIT_FAILURE;
    }
}

PasswordHashing::PasswordHashing(std::string program) : program(std::move(program)) {
    // What the helpers are listed as: the server program's own name, where it was started through a link to it.
    std::error_code error;
    name = std::filesystem::canonical(this->program, error).string();
    if (error) name = this->program;
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

PasswordHashing::~PasswordHashing() {
    for (Helper& helper : idle) End(helper);
}

std::string PasswordHashing::Hash(const std::string& password) {
    if (const auto answer = Ask(kHash, password, "")) return answer->first == kYes ? answer->second : "";
    LowerThisThreadsPriority();
    return HashHere(password);
}

bool PasswordHashing::IsPassword(const std::string& password, const std::string& hash) {
    if (const auto answer = Ask(kCheck, password, hash)) return answer->first == kYes;
    LowerThisThreadsPriority();
    return IsPasswordHere(password, hash);
}

std::optional<std::pair<char, std::string>> PasswordHashing::Ask(char what, const std::string& password,
                                                                 const std::string& hash) {
    if (program.empty()) return std::nullopt;
    // Sized at once, so that no copy of the password is left behind in memory given back as the request grows.
    std::string request;
    request.reserve(1 + 2 * sizeof(std::uint32_t) + password.size() + hash.size());
    request += what;
    AppendSized(request, password);
    AppendSized(request, hash);
    // Helpers that have ended since they last answered (killed, or out of memory) are replaced, and where one just
    // started cannot answer either, the calling thread hashes.
    for (bool isNew = false; !isNew;) {
        Helper helper;
        {
            const std::scoped_lock lock(mutex);
            if (std::chrono::steady_clock::now() < hashHereUntil) break;
            if (!idle.empty()) {
                helper = idle.back();
                idle.pop_back();
            }
        }
        if (helper.id < 0) {
            helper = Start();
            isNew = true;
        }
        if (helper.id < 0) break;
        if (auto answer = AskOnce(helper, request)) {
            Forget(request);
            const std::scoped_lock lock(mutex);
            idle.push_back(helper);
            return answer;
        }
        End(helper);
    }
    Forget(request);
    const std::scoped_lock lock(mutex);
    const auto now = std::chrono::steady_clock::now();
    if (now >= hashHereUntil) {
        Log().warn("No process started from {} answered; the server's own threads hash passwords for a minute",
                   program);
        hashHereUntil = now + kHashHereAfterFailure;
    }
    return std::nullopt;
}

std::optional<std::pair<char, std::string>> PasswordHashing::AskOnce(Helper& helper, const std::string& request) {
    std::pair<char, std::string> answer;
    if (!WriteAll(helper.socket, request) || !ReadAll(helper.socket, &answer.first, 1) ||
        !ReadSized(helper.socket, answer.second, crypto_pwhash_STRBYTES)) {
        return std::nullopt;
    }
    return answer;
}

PasswordHashing::Helper PasswordHashing::Start() {
    int sockets[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) return {};
    // The helper gets its end of the socket and nothing else of the server's: no database, no player's connection.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, sockets[1], kHelperSocket);
    posix_spawn_file_actions_addclosefrom_np(&files, kHelperSocket + 1);
    // The server blocks the signals that it waits for, and a helper must not inherit that. In a group of its own it
    // is spared a terminal's Ctrl-C, and ends once the server has closed its end.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : {SIGTERM, SIGINT, SIGUSR1, SIGPIPE}) sigaddset(&defaults, signal);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    std::string shownAs = name;
    std::string argument(kHashPasswordsArgument);
    char* arguments[] = {shownAs.data(), argument.data(), nullptr};
    Helper helper;
    const int failed = posix_spawn(&helper.id, program.c_str(), &files, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    close(sockets[1]);
    if (failed != 0) {
        close(sockets[0]);
        return {};
    }
    helper.socket = sockets[0];
    setsockopt(helper.socket, SOL_SOCKET, SO_RCVTIMEO, &kLongestAnswer, sizeof kLongestAnswer);
    return helper;
}

void PasswordHashing::End(Helper& helper) {
    close(helper.socket);
    kill(helper.id, SIGKILL);
    while (waitpid(helper.id, nullptr, 0) < 0 && errno == EINTR) {
    }
    helper = {};
}

}  // namespace server
