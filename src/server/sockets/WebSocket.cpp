#include "server/sockets/WebSocket.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <unistd.h>

#include "server/Log.h"
#include "server/TokenBucket.h"
#include "server/http/Upgrade.h"
#include "server/sockets/Frames.h"
#include "server/sockets/RelayTimes.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds kClosingTime{2};
/// What is read and dropped once a connection is closing; past it nothing more is read.
constexpr size_t kDrainedBytes = 64 * 1024;
constexpr size_t kBytesPerPoint = 1024;
constexpr size_t kKeptBufferBytes = 2048;
/// Counted against the queue's limit for each message, so that tiny ones cannot pile up for free.
constexpr size_t kQueueEntryBytes = 64;

/// Beast does the handshake; after it the connection speaks the framing itself, so that whatever has been queued for
/// a client goes out in one write, and so that another thread may queue for it.
class WebSocket final : public Peer, public std::enable_shared_from_this<WebSocket> {
    struct Handshake {
        Handshake(tcp::socket& socket, beast::http::request<beast::http::string_body> request)
            : stream(socket), request(std::move(request)) {}

        beast::websocket::stream<tcp::socket&, false> stream;
        beast::http::request<beast::http::string_body> request;
    };

    /// A connection between two threads, closed if it never arrives.
    struct Handle {
        explicit Handle(int descriptor) : descriptor(descriptor) {}
        Handle(const Handle&) = delete;
        ~Handle() {
            if (descriptor >= 0) ::close(descriptor);
        }

        int descriptor;
    };

public:
    WebSocket(asio::io_context& home, tcp::socket socket, const SocketLimits& limits)
        : home(&home),
          socket(std::move(socket)),
          timer(home),
          limits(limits),
          allowance(limits.pointsPerSecond, limits.burstPoints),
          reader(limits.messageBytes, true) {}

    /// The conversation goes first, so that a room's other members, on other threads, may still queue for this one
    /// until it has left.
    ~WebSocket() override {
        isClosing = true;
        conversation.reset();
    }

    void Accept(Upgrade upgrade, OpenConversation open) {
        slot = std::move(upgrade.slot);
        const Clock::time_point now = Clock::now();
        deadline = now + limits.silence;
        if (limits.heartbeat.count() > 0) nextHeartbeat = now + limits.heartbeat;
        Watch();
        auto handshake = std::make_shared<Handshake>(socket, std::move(upgrade.handshake));
        handshake->stream.async_accept(handshake->request, [self = shared_from_this(), handshake, open,
                                                            early = std::move(upgrade.early)](beast::error_code error) {
            if (error) return self->Finish();
            self->conversation = open(*self);
            self->ReadEarly(early);
        });
    }

    void Send(std::string text) override { Queue(FrameKind::Text, text, std::nullopt); }

    void Pass(std::string text, const Peer& origin, std::optional<Clock::time_point> readAt) override {
        Queue(FrameKind::Text, text, readAt, &origin);
    }

    bool MayPass(size_t bytes, const Peer& origin) const override {
        const std::scoped_lock guard(output);
        return HasRoomFor(origin, bytes + kQueueEntryBytes) || IsStalled();
    }

    bool ChargeCopies(size_t bytes, size_t copies) override {
        writtenPoints += copies * PointsFor(bytes);
        if (writtenPoints <= messagePoints) return true;
        const size_t more = writtenPoints - std::exchange(messagePoints, writtenPoints);
        if (allowance.TryTake(static_cast<double>(more), lastReadAt)) return true;
        Abort();
        return false;
    }

    void Close() override { End(std::nullopt); }

    Clock::time_point ReadAt() const override { return lastReadAt; }

    Dispatcher Home() override {
        return [io = home.load()](std::function<void()> task) { asio::post(*io, std::move(task)); };
    }

    void MoveBeside(Peer& other) override {
        if (const auto* neighbour = dynamic_cast<const WebSocket*>(&other)) destination = neighbour->home.load();
    }

private:
    /// The frames that came with the handshake go first, as if they had just been read.
    void ReadEarly(std::string_view early) {
        if (early.empty()) return Read();
        while (!early.empty()) {
            const std::span<char> space = reader.Space();
            const size_t taken = std::min(space.size(), early.size());
            std::copy_n(early.data(), taken, space.data());
            reader.Commit(taken);
            early.remove_prefix(taken);
        }
        HandleFrames();
    }

    void Read() {
        const std::span<char> space = reader.Space();
        socket.async_read_some(asio::buffer(space.data(), space.size()),
                               beast::bind_front_handler(&WebSocket::OnRead, shared_from_this()));
    }

    void OnRead(beast::error_code error, size_t size) {
        if (error) return Finish();
        if (isClosing) drainedBytes += size;
        reader.Commit(size);
        HandleFrames();
    }

    void HandleFrames() {
        const Clock::time_point now = lastReadAt = Clock::now();
        for (FrameReader::Event event = reader.Next(); event.kind != FrameReader::Event::NeedMore;
             event = reader.Next()) {
            switch (event.kind) {
                case FrameReader::Event::Message:
                    Charge(event.payload.size(), now);
                    messagePoints = PointsFor(event.payload.size());
                    writtenPoints = 0;
                    if (!isClosing) {
                        deadline = now + limits.silence;
                        Deliver(event.payload);
                    }
                    break;
                case FrameReader::Event::Fragment: Charge(0, now); break;
                case FrameReader::Event::Ping:
                    Charge(0, now);
                    Queue(FrameKind::Pong, event.payload, std::nullopt);
                    break;
                case FrameReader::Event::Pong: Charge(0, now); break;
                case FrameReader::Event::Close:
                    // Answered in kind, and the conversation ends here; the client closes the connection.
                    conversation.reset();
                    End(event.payload.substr(0, 2));
                    break;
                case FrameReader::Event::Fault:
                    // The client is told why, and what else it sends is read and dropped for a while, so that unread
                    // bytes do not make the kernel reset the connection ahead of the close frame.
                    conversation.reset();
                    End(ClosePayload(event.fault));
                    break;
                default: return Finish();
            }
            if (!socket.is_open()) return Finish();
        }
        if (destination != nullptr && destination != home && !isClosing) return Leave();
        if (isClosing && drainedBytes >= kDrainedBytes) return AwaitDeadline();
        Read();
    }

    /// Sends what is queued, then `closeFrame` if there is one, and then ends the output. Nothing that another thread
    /// queues goes out after it: the end is marked under the lock that Queue checks it under.
    void End(std::optional<std::string_view> closeFrame) {
        {
            std::unique_lock guard(output);
            if (isClosing) return;
            isClosing = true;
            if (closeFrame) {
                AppendFrame(outbox, FrameKind::Close, *closeFrame);
                PostWrite(guard);
            } else if (!isWriting && outbox.empty()) {
                EndOutput();
            }
        }
        // Never later than the silence limit would have ended it.
        deadline = std::min(deadline, Clock::now() + kClosingTime);
        Watch();
    }

    /// Past the bytes that a closing connection may drain, the rest waits in the kernel, whose window stops the
    /// client, until the deadline closes the connection; till then the timer alone keeps it.
    void AwaitDeadline() {
        timer.expires_at(deadline);
        timer.async_wait([self = shared_from_this(), from = home.load()](beast::error_code cancelled) {
            // A watch's wake-up that was already due re-arms the timer; that ends nothing before its time.
            if (cancelled && Clock::now() < self->deadline && self->IsHome(from)) return self->AwaitDeadline();
            self->Abort();
        });
    }

    /// To the thread of `destination`, between two reads, once the write under way is done. Meanwhile other threads
    /// may queue for it, and what is left of the input waits in the reader.
    void Leave() {
        std::unique_lock guard(output);
        isMoving = true;
        if (isWriting) return;  // OnWritten comes back here; until then the timer still watches the connection
        isInTransit = true;
        guard.unlock();
        timer.cancel();
        beast::error_code error;
        const tcp protocol = socket.local_endpoint(error).protocol();
        auto handle = std::make_shared<Handle>(socket.release(error));
        if (error) return Finish();
        asio::post(*destination, [self = shared_from_this(), protocol, handle] { self->Arrive(protocol, *handle); });
    }

    void Arrive(tcp protocol, Handle& handle) {
        asio::io_context& io = *destination;
        socket = tcp::socket(io, protocol, std::exchange(handle.descriptor, -1));
        timer = asio::steady_timer(io);
        std::unique_lock guard(output);
        home = &io;
        isMoving = false;
        isInTransit = false;
        isWritePosted = false;
        guard.unlock();
        Watch();
        if (isAbortWanted) Abort();
        Write(&io);
        HandleFrames();
    }

    void Deliver(std::string_view text) {
        if (!conversation) return;
        try {
            conversation->OnMessage(text);
        } catch (const std::exception& fault) {
            Log().error("Dropping a socket after a fault: {}", fault.what());
            Abort();
        }
    }

    /// Whole points: a message costs one, and one more for every full share of its bytes.
    static size_t PointsFor(size_t bytes) { return 1 + bytes / kBytesPerPoint; }

    void Charge(size_t bytes, Clock::time_point now) {
        if (!allowance.TryTake(static_cast<double>(PointsFor(bytes)), now)) Abort();
    }

    /// With `output` held. Another client's bytes waiting here, in the outbox and in the write under way.
    size_t WaitingFrom(const Peer& origin) const {
        size_t bytes = 0;
        for (const auto* senders : {&outboxSenders, &sendingSenders}) {
            const auto found = std::ranges::find(*senders, &origin, &Sender::origin);
            if (found != senders->end()) bytes += found->bytes;
        }
        return bytes;
    }

    /// With `output` held. Whether the client has taken nothing of the write under way for as long as it may stay
    /// silent: then it, and not whoever writes to it, is at fault for its queue. A client that reads slowly takes some
    /// all the time, however long the whole write lasts.
    bool IsStalled() const { return isWriting && Clock::now() - lastTakenAt >= limits.silence; }

    /// With `output` held. Whether `origin`'s share, and the queue, have room for `charge` more of what is written on
    /// its behalf. The queue keeps a message's worth for what the server says itself (a pong, a member's coming and
    /// going), and so for the bytes of those who have left too: whoever comes next does not add to them.
    bool HasRoomFor(const Peer& origin, size_t charge) const {
        const bool isWithinShare = &origin == this || limits.queuedBytesPerSender == 0 ||
                                   WaitingFrom(origin) + charge <= limits.queuedBytesPerSender;
        const size_t passedBytes = limits.queuedBytes - std::min(limits.queuedBytes, limits.messageBytes);
        return isWithinShare && outboxCharge + sendingCharge + charge <= passedBytes;
    }

    /// From any thread. The first message after a write asks the home thread for the next one, which then takes
    /// whatever has come meanwhile. What is written on behalf of `origin` has been allowed by MayPass: it is queued
    /// even if the queue has changed since, so that every member hears the same, unless this client has stalled.
    void Queue(FrameKind kind, std::string_view payload, std::optional<Clock::time_point> readAt,
               const Peer* origin = nullptr) {
        std::unique_lock guard(output);
        // Nothing follows the close frame. A stopped server destroys its connections one by one, and each one's
        // leaving is news to the others.
        if (isClosing || home.load()->stopped()) return;
        const size_t charge = payload.size() + kQueueEntryBytes;
        const bool isStalledOver = origin != nullptr && !HasRoomFor(*origin, charge) && IsStalled();
        outboxCharge += charge;
        if (isStalledOver || outboxCharge + sendingCharge > limits.queuedBytes) {
            outbox.clear();
            outboxSenders.clear();
            guard.unlock();
            return AbortSoon();
        }
        if (origin != nullptr && origin != this) {
            const auto found = std::ranges::find(outboxSenders, origin, &Sender::origin);
            if (found == outboxSenders.end()) {
                outboxSenders.push_back({origin, charge});
            } else {
                found->bytes += charge;
            }
        }
        AppendFrame(outbox, kind, payload);
        if (readAt) readTimes.push_back(*readAt);
        PostWrite(guard);
    }

    /// With `output` held, which it may let go of.
    void PostWrite(std::unique_lock<std::mutex>& guard) {
        if (isWriting || isMoving || std::exchange(isWritePosted, true)) return;
        asio::io_context* io = home;
        guard.unlock();
        // Null only while this connection is being destroyed, and its room has not yet heard of it.
        const auto self = weak_from_this().lock();
        if (self) asio::post(*io, [self, io] { self->Write(io); });
    }

    /// `from`: the thread that it runs on, which is no longer home if the connection has moved since.
    void Write(asio::io_context* from) {
        std::unique_lock guard(output);
        if (from != home) return;
        isWritePosted = false;
        if (isWriting || isMoving || outbox.empty()) return;
        isWriting = true;
        sending.swap(outbox);
        sendingCharge = std::exchange(outboxCharge, 0);
        sendingSenders.swap(outboxSenders);
        outboxSenders.clear();
        const Clock::time_point now = lastTakenAt = Clock::now();
        for (const Clock::time_point readAt : readTimes) RelayTimes::Record(now - readAt);
        readTimes.clear();
        guard.unlock();
        asio::async_write(
            socket, asio::buffer(sending),
            [this](const beast::error_code& error, size_t written) {
                // Between the pieces of the write: each one means that the client has taken some.
                if (written > 0) {
                    const std::scoped_lock taken(output);
                    lastTakenAt = Clock::now();
                }
                return asio::transfer_all()(error, written);
            },
            beast::bind_front_handler(&WebSocket::OnWritten, shared_from_this(), from));
    }

    void OnWritten(asio::io_context* from, beast::error_code error, size_t) {
        std::unique_lock guard(output);
        isWriting = false;
        sendingCharge = 0;
        sendingSenders.clear();
        sending.clear();
        if (sending.capacity() > kKeptBufferBytes) sending.shrink_to_fit();
        const bool isDone = outbox.empty();
        const bool isLeaving = isMoving;
        guard.unlock();
        // With no read under way while it moves, nothing else would end the conversation.
        if (error) return isLeaving ? Finish() : Abort();
        if (isLeaving) return Leave();
        if (!isDone) return Write(from);
        if (isClosing) EndOutput();
    }

    /// Without a close frame of our own: the client learns of the end from the connection.
    void EndOutput() {
        beast::error_code ignored;
        socket.shutdown(asio::socket_base::shutdown_send, ignored);
    }

    /// A message only moves `deadline`. The timer finds that out when it fires, which spares re-arming it every time.
    void Watch() {
        timer.expires_at(std::min(deadline, nextHeartbeat));
        timer.async_wait([weak = weak_from_this(), from = home.load()](beast::error_code cancelled) {
            if (const auto self = weak.lock(); self && !cancelled && self->IsHome(from)) self->OnTimer();
        });
    }

    bool IsHome(const asio::io_context* io) {
        const std::scoped_lock guard(output);
        return io == home && !isInTransit;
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
        socket.close(ignored);
    }

    /// From any thread. A connection on its way to another thread is dropped when it arrives.
    void AbortSoon() {
        isClosing = true;
        isAbortWanted = true;
        asio::io_context* io = home;
        const auto self = weak_from_this().lock();
        if (!self) return;
        asio::post(*io, [self, io] {
            if (self->IsHome(io)) self->Abort();
        });
    }

    void Finish() {
        Abort();
        conversation.reset();
    }

    /// The connection's place in its address's count, given up only once the socket has closed: declared before it, so
    /// destroyed after it, however long the connection lingers after its conversation has ended.
    ConnectionSlot slot;
    /// Where the connection lives: only its own thread changes it, and only while holding `output`.
    std::atomic<asio::io_context*> home;
    /// Where its room lives.
    asio::io_context* destination = nullptr;
    tcp::socket socket;
    asio::steady_timer timer;
    const SocketLimits limits;
    TokenBucket allowance;
    FrameReader reader;
    Clock::time_point deadline;
    Clock::time_point lastReadAt;
    Clock::time_point nextHeartbeat = Clock::time_point::max();
    /// Read since the connection began closing.
    size_t drainedBytes = 0;
    std::atomic<bool> isClosing = false;
    std::atomic<bool> isAbortWanted = false;
    std::shared_ptr<Conversation> conversation;

    /// The points that the message being delivered has cost so far, and those of what has been written for it.
    size_t messagePoints = 0;
    size_t writtenPoints = 0;

    /// Whose bytes wait to be sent, by the client that they were written for: its identity serves only to tell them
    /// apart, so it may have gone meanwhile.
    struct Sender {
        const Peer* origin;
        size_t bytes;
    };

    /// Guards what other threads queue.
    mutable std::mutex output;
    std::string outbox;
    size_t outboxCharge = 0;
    std::vector<Sender> outboxSenders;
    std::vector<Sender> sendingSenders;
    /// When the client last took some of the write under way, or when it began.
    Clock::time_point lastTakenAt;
    std::vector<Clock::time_point> readTimes;
    bool isWritePosted = false;
    bool isWriting = false;
    bool isMoving = false;
    /// Between the threads: neither may touch the socket.
    bool isInTransit = false;
    /// Only the home thread touches these, between Write and OnWritten.
    std::string sending;
    size_t sendingCharge = 0;
};

}  // namespace

void AcceptWebSocket(Upgrade&& upgrade, const SocketLimits& limits, OpenConversation open, asio::io_context& home) {
    beast::error_code error;
    const tcp::endpoint local = upgrade.socket.local_endpoint(error);
    if (error) return;
    tcp::socket socket(home, local.protocol(), upgrade.socket.release(error));
    if (error) return;
    // Begun on its own thread, so that the handshake's first steps and the rest never run at once on two.
    asio::post(home,
               [connection = std::make_shared<WebSocket>(home, std::move(socket), limits), upgrade = std::move(upgrade),
                open = std::move(open)]() mutable { connection->Accept(std::move(upgrade), std::move(open)); });
}

}  // namespace server
