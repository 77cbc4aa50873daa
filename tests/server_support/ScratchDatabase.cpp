#include "server_support/ScratchDatabase.h"

#include <csignal>

#include <pwd.h>
#include <unistd.h>

namespace test {
namespace {

namespace fs = std::filesystem;

/// Debian keeps these programs off the PATH.
std::string PostgresProgram(const std::string& name) {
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

}  // namespace

// Not TMPDIR: another user must be able to get there, and a socket's path has to be short.
ScratchDatabase::ScratchDatabase(Engine engine) : folder("/tmp"), location(folder / "server data.sqlite") {
    if (engine == Engine::Sqlite) return;
    location = "postgresql://test@/postgres?host=" + folder.Path();
    CreateCluster();
    StartPostgres();
}

ScratchDatabase::~ScratchDatabase() {
    if (postgres) postgres->Stop(SIGQUIT);
}

void ScratchDatabase::RestartPostgres() {
    postgres->Stop(SIGINT);
    StartPostgres();
}

void ScratchDatabase::CreateCluster() {
    const auto user = PostgresUser();
    if (user && chown(folder.Path().c_str(), user->uid, user->gid) != 0) throw std::runtime_error("chown failed");
    ChildProcess initdb({PostgresProgram("initdb"), "--pgdata", folder / "data", "--username=test", "--auth=trust",
                         "--encoding=UTF8", "--no-locale", "--no-sync"},
                        folder / "initdb.log", user);
    if (initdb.Wait() != 0) throw std::runtime_error("initdb failed; is PostgreSQL installed?\n" + initdb.Output());
}

void ScratchDatabase::StartPostgres() {
    const std::vector<std::string> command{
        PostgresProgram("postgres"), "-D",          folder / "data",       "-k", folder.Path(),
        "--listen_addresses=",       "--fsync=off", "--shared_buffers=8MB"};
    postgres.emplace(command, folder / "postgres.log", PostgresUser());
    postgres->AwaitLine("ready to accept connections");
}

}  // namespace test
