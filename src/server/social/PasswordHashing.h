#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace server {

/// Started with this as its only argument, the server program hashes passwords for the server that started it.
inline constexpr std::string_view kHashPasswordsArgument = "--hash-passwords";

/// A hashing process's whole life: it answers on the socket that the server gave it until the server closes its end,
/// and returns the exit code.
int ServeHashingRequests();

/// Argon2id in processes of their own, one for each thread that asks at once. A hash maps, clears and unmaps 64 MiB,
/// and in the server's own process that holds up every other thread's memory (its map lock, and its other cores'
/// address caches), so the saves and the matches would wait on the sign-ins. A process that has ended is started
/// anew; where none can be, the calling thread hashes.
class PasswordHashing {
public:
    /// `program` is the server program, started with `kHashPasswordsArgument`; empty to hash on the calling thread.
    explicit PasswordHashing(std::string program);
    ~PasswordHashing();
    PasswordHashing(const PasswordHashing&) = delete;
    PasswordHashing& operator=(const PasswordHashing&) = delete;

    /// Holds its salt and parameters; empty when memory has run out.
    std::string Hash(const std::string& password);
    bool IsPassword(const std::string& password, const std::string& hash);

private:
    struct Helper {
        pid_t id = -1;
        int socket = -1;
    };

    /// The answer's status and text, or nothing when the helper could not give one.
    std::optional<std::pair<char, std::string>> Ask(char what, const std::string& password, const std::string& hash);
    std::optional<std::pair<char, std::string>> AskOnce(Helper& helper, const std::string& request);
    Helper Start();
    static void End(Helper& helper);

    const std::string program;
    std::string name;
    std::mutex mutex;
    std::vector<Helper> idle;
    /// After a helper could not be started, the calling threads hash until then.
    std::chrono::steady_clock::time_point hashHereUntil;
};

}  // namespace server
