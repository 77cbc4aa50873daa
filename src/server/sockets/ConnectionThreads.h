#pragma once

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

namespace server {

/// Threads of their own for the room service's connections, each with its own loop, so that the players are not
/// limited to one core. A connection stays on the thread that it is given.
class ConnectionThreads {
public:
    explicit ConnectionThreads(unsigned count);
    /// Stops the loops and destroys the connections that they still hold.
    ~ConnectionThreads();

    /// Takes the threads in turn.
    boost::asio::io_context& Next();
    void Stop();

private:
    struct Loop {
        boost::asio::io_context io{1};
        boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work = make_work_guard(io);
        std::jthread thread;
    };

    std::vector<std::unique_ptr<Loop>> loops;
    std::atomic<size_t> turn = 0;
};

}  // namespace server
