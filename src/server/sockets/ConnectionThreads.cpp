#include "server/sockets/ConnectionThreads.h"

#include <boost/asio/steady_timer.hpp>

#include "server/Log.h"

namespace server {

ConnectionThreads::ConnectionThreads(unsigned count) {
    for (unsigned i = 0; i < std::max(count, 1u); ++i) {
        Loop& loop = *loops.emplace_back(std::make_unique<Loop>());
        // A timer opens the loop's own files (its poll, wake-up and timer), now rather than with its first connection,
        // so that they are among those the server counts as open at start and keeps out of the connections' share.
        boost::asio::steady_timer{loop.io};
        loop.thread = std::jthread([&io = loop.io] {
            while (!io.stopped()) {
                try {
                    io.run();
                } catch (const std::exception& error) {
                    // One connection's fault must not take everybody's matches with it.
                    Log().error("Unhandled fault: {}", error.what());
                }
            }
        });
    }
}

ConnectionThreads::~ConnectionThreads() {
    Stop();
    // Each connection that goes tells its room, whose other members may live on a loop not yet destroyed: they are
    // stopped, and so ignore it.
    loops.clear();
}

boost::asio::io_context& ConnectionThreads::Next() {
    return loops[turn++ % loops.size()]->io;
}

void ConnectionThreads::Stop() {
    for (const auto& loop : loops) {
        loop->work.reset();
        loop->io.stop();
    }
    for (const auto& loop : loops) {
        if (loop->thread.joinable()) loop->thread.join();
    }
}

}  // namespace server
