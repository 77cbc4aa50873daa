#pragma once

namespace boost::asio {
class io_context;
}

namespace server {

class Api;
class ConnectionThreads;
class Database;
class Router;
struct ServerOptions;

/// What a service is built on. Services live on the network thread and need no locks. They are destroyed before
/// `io`, and so before the connections that its pending operations own: a connection's destructor must not call them.
struct Context {
    const ServerOptions& options;
    boost::asio::io_context& io;
    Router& router;
    Database& database;
    Api& api;
    /// Where the room service's connections live.
    ConnectionThreads& connectionThreads;
};

}  // namespace server
