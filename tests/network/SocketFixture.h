#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <optional>

#include <gmock/gmock.h>

#include "engine/scene/World.h"
#include "platform/PendingWork.h"
#include "server/Server.h"
#include "server_support/ScratchFolder.h"

namespace test {

/// A real server, Qt's event loop, and a world into whose frames the clients deliver.
class SocketFixture : public testing::Test {
protected:
    std::uint16_t Port() const { return server->Ports().game; }
    std::string Address() const { return "ws://127.0.0.1:" + std::to_string(Port()); }

    void Step() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // As under the test clock, so that work which is never marked done shows as a hang.
        if (!platform::PendingWork::Any()) world.Tick(0.001);
        QThread::msleep(1);
    }

    /// Throws when the condition does not come true.
    void Await(const std::function<bool()>& condition) {
        for (const QDeadlineTimer deadline(std::chrono::seconds(30)); !condition(); Step()) {
            if (deadline.hasExpired()) throw std::runtime_error("Waited in vain");
        }
    }

    /// Waits until `log` has that many entries, and empties it.
    std::vector<std::string> Take(std::vector<std::string>& log, size_t count) {
        Await([&] { return log.size() >= count; });
        return std::exchange(log, {});
    }

    int argumentCount = 0;
    QCoreApplication application{argumentCount, nullptr};
    ScratchFolder folder;
    std::optional<server::Server> server{
        server::ServerOptions{.ports = {0, 0, 0}, .database = folder / "server.sqlite"}};
    engine::ManualClock clock{{}, {}};
    engine::World world{clock};
};

}  // namespace test
