/*
 * Gives a test an empty database and the location string to open it with. For SQLite that is just
 * a path in the scratch folder. For PostgreSQL the constructor settles the location, has initdb
 * create a cluster in the folder, and starts a server on it that the object owns until its
 * destructor stops it. Both programs run as the user from PostgresUser, who must be able to write
 * to the folder.
 */
#include "server_support/ScratchDatabase.h"

#include <csignal>

#include <fmt/format.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test {
namespace {

namespace fs = std::filesystem;

/// Debian keeps these programs off the PATH.
std::string PostgresProgram(const std::string& name) {
    // With an error code, a missing folder yields no entries instead of throwing, and the bare
    // name is then looked up on the PATH.
    std::error_code notDebian;
    for (const auto& version : fs::directory_iterator("/usr/lib/postgresql", notDebian)) {
        if (fs::exists(version.path() / "bin/initdb")) return version.path() / "bin" / name;
    }
    return name;
}

/// PostgreSQL refuses to run as root.
std::optional<User> PostgresUser() {
    const passwd* nobody = geteuid() == 0 ? getpwnam("nobody") : nullptr;
    if (!nobody) return std::nullopt;
    return User{nobody->pw_uid, nobody->pw_gid};
}

/// A port of loopback that nothing listens on now.
std::uint16_t FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    // Bound to port 0, the probe gets a port of the system's choice, which getsockname reads back.
    const bool bound = bind(probe, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                       getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    // PostgreSQL could not bind the port while the probe holds it.
    close(probe);
    if (!bound) throw std::runtime_error("No free port on loopback");
    return ntohs(address.sin_port);
}

}  // namespace

// Not TMPDIR: another user must be able to get there, and a socket's path has to be short.
ScratchDatabase::ScratchDatabase(Engine engine, Reach reach) : folder("/tmp"), location(folder / "server data.sqlite") {
    if (engine == Engine::Sqlite) return;
    location = "postgresql://test@/postgres?host=" + folder.Path();
    if (reach == Reach::Loopback) {
        port = FreePort();
        location = fmt::format("postgresql://test@127.0.0.1:{}/postgres", port);
    }
    CreateCluster();
    StartPostgres();
}

ScratchDatabase::~ScratchDatabase() {
    // SIGQUIT is PostgreSQL's immediate shutdown, which skips the final checkpoint; nobody opens
    // this data again.
    if (postgres) postgres->Stop(SIGQUIT);
}

void ScratchDatabase::RestartPostgres() {
    // SIGINT is its fast shutdown: it disconnects the clients but saves cleanly, so the data is
    // there after the restart.
    postgres->Stop(SIGINT);
    StartPostgres();
}

void ScratchDatabase::CreateCluster() {
    const auto user = PostgresUser();
    if (user && chown(folder.Path().c_str(), user->uid, user->gid) != 0) throw std::runtime_error("chown failed");
    // The user name has to match the one in location, and trust lets it in without a password.
    ChildProcess initdb({PostgresProgram("initdb"), "--pgdata", folder / "data", "--username=test", "--auth=trust",
                         "--encoding=UTF8", "--no-locale", "--no-sync"},
                        folder / "initdb.log", user);
    if (initdb.Wait() != 0) throw std::runtime_error("initdb failed; is PostgreSQL installed?\n" + initdb.Output());
}

void ScratchDatabase::StartPostgres() {
    std::vector<std::string> command{
        PostgresProgram("postgres"), "-D", folder / "data", "-k", folder.Path(), "--fsync=off", "--shared_buffers=8MB"};
    if (port == 0) command.emplace_back("--listen_addresses=");
    if (port != 0) command.insert(command.end(), {"--listen_addresses=localhost", "-p", std::to_string(port)});
    // On a restart this replaces a child that Stop has already reaped. The new one empties the
    // log, so the line awaited next cannot be the former server's. Should the wait throw in the
    // constructor, the ChildProcess still kills its server.
    postgres.emplace(command, folder / "postgres.log", PostgresUser());
    postgres->AwaitLine("ready to accept connections");
}

}  // namespace test
