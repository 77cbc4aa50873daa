#pragma once

#include <memory>
#include <string>

#include "server/ServerOptions.h"

namespace server {

/// The whole server, running on a network thread and a database thread of its own for as long as this object lives.
class Server {
public:
    /// Listens by the time it returns. Throws when the configuration, the database or a port is unusable.
    explicit Server(ServerOptions options);
    /// Finishes and acknowledges the database work already accepted.
    ~Server();

    protocol::Ports Ports() const;
    /// The database in use, for the log: an SQLite file's absolute path, or a PostgreSQL URL without its password.
    const std::string& DatabaseName() const;

private:
    class Instance;
    std::unique_ptr<Instance> instance;
};

}  // namespace server
