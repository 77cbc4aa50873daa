#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "server_support/ChildProcess.h"
#include "server_support/ScratchFolder.h"

namespace test {

enum class Engine { Sqlite, Postgres };
/// How a test reaches PostgreSQL: by a socket in the cluster's folder, or on a free port of loopback.
enum class Reach { Socket, Loopback };

inline void PrintTo(Engine engine, std::ostream* out) {
    *out << (engine == Engine::Sqlite ? "Sqlite" : "Postgres");
}

/// An empty database. For PostgreSQL that is a whole cluster, reached by a socket in its own folder, so any number of
/// them run side by side, or on a free port.
class ScratchDatabase {
public:
    explicit ScratchDatabase(Engine engine, Reach reach = Reach::Socket);
    ~ScratchDatabase();

    /// What `--database` takes.
    const std::string& Location() const { return location; }
    /// PostgreSQL's port on loopback, or 0.
    std::uint16_t Port() const { return port; }
    /// Where PostgreSQL's socket is.
    std::string SocketFolder() const { return folder.Path(); }

    /// Drops every connection, as maintenance would.
    void RestartPostgres();

private:
    void CreateCluster();
    void StartPostgres();

    ScratchFolder folder;
    std::string location;
    std::uint16_t port = 0;
    std::optional<ChildProcess> postgres;
};

}  // namespace test
