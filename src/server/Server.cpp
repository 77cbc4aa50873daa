/*
 * Assembles the server and runs it until its owner destroys it. Construction registers the
 * services, opens the three ports and only then starts the network thread, which runs `io` and
 * with it the handlers and the database's completions. Destruction goes the other way: it closes
 * the listener, lets database work come back, ends the network thread and then stops the rest.
 * `Server` itself only forwards to `Instance`.
 */
#include "server/Server.h"

#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include "server/Context.h"
#include "server/Log.h"
#include "server/backend/Accounts.h"
#include "server/backend/Api.h"
#include "server/backend/Catalogue.h"
#include "server/backend/PlayerData.h"
#include "server/backend/PushTokens.h"
#include "server/backend/Receipts.h"
#include "server/backend/Reports.h"
#include "server/backend/Status.h"
#include "server/http/Listener.h"
#include "server/http/Router.h"
#include "server/social/Social.h"
#include "server/sockets/ConnectionThreads.h"
#include "server/sockets/Sockets.h"
#include "server/storage/Database.h"

namespace server {
namespace {

constexpr unsigned kMostRoomThreads = 8;

unsigned RoomThreads(unsigned asked) {
    // An explicit number is taken as it is, even above 8. Otherwise 16 cores give 8 threads, and
    // an unknown core count, reported as 0, gives 1.
    return asked > 0 ? asked : std::clamp(std::thread::hardware_concurrency(), 1u, kMostRoomThreads);
}

}  // namespace

class Server::Instance {
public:
    explicit Instance(ServerOptions serverOptions) : options(std::move(serverOptions)) {
        ServeCatalogue(context);
        ServeAccounts(context);
        ServeReceipts(context);
        ServePlayerData(context);
        ServePushTokens(context);
        ServeReports(context);
        ServeStatus(context);
        ServeSocial(context);
        ServeSockets(context);

        databaseName = NameOfDatabase();
        ports = {listener.Listen(options.ports.game), listener.Listen(options.ports.reports),
                 listener.Listen(options.ports.time)};
        // Started last, so that the services, `ports` and `databaseName` are set before another
        // thread can look at them, and a throw above leaves no thread running.
        thread = std::jthread([this] { Run(); });
    }

    ~Instance() {
        try {
            // Posted because the listener belongs to the network thread.
            boost::asio::post(io, [this] {
                listener.Close();
                // The loop is stopped only by the completion of an empty database task, so it is
                // still running to deliver the results of work accepted earlier.
                database.Run([](Sql&) {}, [this](std::exception_ptr) { io.stop(); });
            });
            // Comes before the two calls below, so that no handler on the network thread can still
            // be using the connection threads or the database.
            thread.join();
            connectionThreads.Stop();
            database.Close();
        } catch (const std::exception& error) {
            Log().error("The server did not stop cleanly: {}", error.what());
        }
    }

    protocol::Ports Ports() const { return ports; }
    const std::string& DatabaseName() const { return databaseName; }

private:
    /// Asked of a connection, which alone knows where a relative path or an address that names no database has led.
    std::string NameOfDatabase() const { return Sql(options.database).Describe(); }

    void Run() {
        // Without this guard `run` would return as soon as nothing was pending, and the server
        // would end while idle.
        const auto keepRunning = boost::asio::make_work_guard(io);
        while (!io.stopped()) {
            try {
                io.run();
            } catch (const std::exception& error) {
                // One connection's fault must not take everybody's matches with it.
                Log().error("Unhandled fault: {}", error.what());
            }
        }
    }

    // The order of these members matters: each is built from those above it and destroyed before
    // them. `io` therefore outlives the router, the database and the listener.
    const ServerOptions options;
    boost::asio::io_context io{1};
    ConnectionThreads connectionThreads{RoomThreads(options.roomThreads)};
    Router router;
    // Completions are posted to `io`, which brings them from the database thread to the network
    // thread.
    Database database{options.database, [this](auto task) { boost::asio::post(io, std::move(task)); }};
    Api api{options, router, database};
    const Context context{options, io, router, database, api, connectionThreads};
    Listener listener{context};

    std::string databaseName;
    protocol::Ports ports;
    std::jthread thread;
};

Server::Server(ServerOptions options) : instance(std::make_unique<Instance>(std::move(options))) {}

Server::~Server() = default;

protocol::Ports Server::Ports() const {
    return instance->Ports();
}

const std::string& Server::DatabaseName() const {
    return instance->DatabaseName();
}

}  // namespace server
