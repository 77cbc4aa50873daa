#include "server/sockets/WebSocket.h"

#include <list>

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "server/Log.h"
#include "server/TokenBucket.h"
#include "server/http/Upgrade.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds kClosingTime{2};
constexpr size_t kBytesPerPoint = 1024;
constexpr size_t kKeptBufferBytes = 2048;
/// Counted against the queue's limit for each message, so that tiny ones cannot pile up for free.
constexpr size_t kQueueEntryBytes = 64;

class WebSocket final : public Peer, public std::enable_shared_from_this<WebSocket> {
public:
    WebSocket(asio::ip::tcp::socket socket, const SocketLimits& limits)
        : io(static_cast<asio::io_context&>(socket.get_executor().context())),
          stream(std::move(socket)),
          timer(io),
          limits(limits),
          allowance(limits.pointsPerSecond, limits.burstPoints) {
        stream.read_message_max(limits.messageBytes);
        stream.auto_fragment(false);
        stream.control_callback([this](beast::websocket::frame_type, beast::string_view) { Charge(0, Clock::now()); });
    }

    void Accept(const Upgrade& upgrade, OpenConversation open) {
        const Clock::time_point now = Clock::now();
        deadline = now + limits.silence;
        if (limits.heartbeat.count() > 0) nextHeartbeat = now + limits.heartbeat;
        Watch();
        stream.async_accept(upgrade.handshake, [self = shared_from_this(), open](beast::error_code error) {
            if (error) return self->Finish();
            self->conversation = open(*self);
            self->Read();
        });
    }

    void Send(std::string text) override {
        // A stopped server destroys its connections one by one, and each one's leaving is news to the others.
        if (isClosing || io.stopped()) return;
        queuedBytes += text.size() + kQueueEntryBytes;
        if (queuedBytes > limits.queuedBytes) return Abort();
        queue.push_back(std::move(text));
        if (queue.size() == 1) Write();
    }

    void Close() override {
        if (std::exchange(isClosing, true)) return;
        deadline = Clock::now() + kClosingTime;
        Watch();
        if (queue.empty()) EndOutput();
    }

private:
    void Read() { stream.async_read(input, beast::bind_front_handler(&WebSocket::OnRead, shared_from_this())); }

    void OnRead(beast::error_code error, size_t size) {
        if (error) return Finish();
        const Clock::time_point now = Clock::now();
        Charge(size, now);
        if (!isClosing) {
            deadline = now + limits.silence;
            Deliver({static_cast<const char*>(input.data().data()), size});
        }
        input.clear();
        if (input.capacity() > kKeptBufferBytes) input.shrink_to_fit();
        Read();
    }

    void Deliver(std::string_view text) {
        try {
            conversation->OnMessage(text);
        } catch (const std::exception& fault) {
            Log().error("Dropping a socket after a fault: {}", fault.what());
            Abort();
        }
    }

    void Charge(size_t bytes, Clock::time_point now) {
        // Whole points: a message costs one, and one more for every full share of its bytes.
        const size_t points = 1 + bytes / kBytesPerPoint;
        if (!allowance.TryTake(static_cast<double>(points), now)) Abort();
    }

    void Write() {
        stream.async_write(asio::buffer(queue.front()),
                           beast::bind_front_handler(&WebSocket::OnWritten, shared_from_this()));
    }

    void OnWritten(beast::error_code error, size_t) {
        if (error) return Abort();
        queuedBytes -= queue.front().size() + kQueueEntryBytes;
        queue.pop_front();
        if (!queue.empty()) return Write();
        if (isClosing) EndOutput();
    }

    /// Not with a close frame: Beast's async_close deadlocks with a read that finds the peer's own close frame waiting.
    void EndOutput() {
        beast::error_code ignored;
        stream.next_layer().shutdown(asio::socket_base::shutdown_send, ignored);
    }

    /// A message only moves `deadline`. The timer finds that out when it fires, which spares re-arming it every time.
    void Watch() {
        timer.expires_at(std::min(deadline, nextHeartbeat));
        timer.async_wait([weak = weak_from_this()](beast::error_code cancelled) {
            if (const auto self = weak.lock(); self && !cancelled) self->OnTimer();
        });
    }

    void OnTimer() {
        const Clock::time_point now = Clock::now();
        if (now >= deadline) return Abort();
        if (now >= nextHeartbeat) {
            nextHeartbeat = now + limits.heartbeat;
            if (conversation && !isClosing) conversation->OnHeartbeat();
        }
        Watch();
    }

    /// The pending read fails next, and that ends the conversation, outside whatever call brought us here.
    void Abort() {
        isClosing = true;
        beast::error_code ignored;
        stream.next_layer().close(ignored);
    }

    void Finish() {
        Abort();
        conversation.reset();
    }

    asio::io_context& io;
    /// Without compression, whose state alone would outweigh everything else that a player costs.
    beast::websocket::stream<asio::ip::tcp::socket, false> stream;
    asio::steady_timer timer;
    const SocketLimits limits;
    TokenBucket allowance;
    beast::flat_buffer input;
    std::list<std::string> queue;
    size_t queuedBytes = 0;
    Clock::time_point deadline;
    Clock::time_point nextHeartbeat = Clock::time_point::max();
    bool isClosing = false;
    std::shared_ptr<Conversation> conversation;
};

}  // namespace

void AcceptWebSocket(Upgrade&& upgrade, const SocketLimits& limits, OpenConversation open) {
    std::make_shared<WebSocket>(std::move(upgrade.socket), limits)->Accept(upgrade, std::move(open));
}

}  // namespace server
