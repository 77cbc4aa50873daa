#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "server_support/ChildProcess.h"
#include "server_support/ScratchFolder.h"

namespace test {

enum class Engine { Sqlite, Postgres };

inline void PrintTo(Engine engine, std::ostream* out) {
    *out << (engine == Engine::Sqlite ? "Sqlite" : "Postgres");
}

/// An empty database. For PostgreSQL that is a whole cluster, reached by a socket in its own folder and no port, so
/// any number of them run side by side.
class ScratchDatabase {
public:
    explicit ScratchDatabase(Engine engine);
    ~ScratchDatabase();

    /// What `--database` takes.
    const std::string& Location() const { return location; }

    /// Drops every connection, as maintenance would.
    void RestartPostgres();

private:
    void CreateCluster();
    void StartPostgres();

    ScratchFolder folder;
    std::string location;
    std::optional<ChildProcess> postgres;
};

}  // namespace test
