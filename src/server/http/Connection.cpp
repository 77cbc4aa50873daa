#include "server/http/Connection.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include "protocol/Endpoints.h"
#include "server/http/Router.h"
#include "server/http/Upgrade.h"

namespace server {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
using protocol::ErrorCode;

constexpr size_t kMaxHeaderBytes = 8 * 1024;
constexpr size_t kMaxBodyBytes = 256 * 1024;
constexpr size_t kDrainBytes = 16 * 1024;
/// What one read of a chunked body may take.
constexpr size_t kChunkReadBytes = 16 * 1024;
constexpr std::chrono::seconds kLingerTime{2};

/// The connection's buffer, which keeps a copy of what comes in while a header is read: the parser joins a field that
/// is folded onto a further line, and only the bytes tell that it was.
class CopyingBuffer {
public:
    using const_buffers_type = beast::flat_buffer::const_buffers_type;
    using mutable_buffers_type = beast::flat_buffer::mutable_buffers_type;

    CopyingBuffer(beast::flat_buffer& buffer, std::string& copy) : buffer(buffer), copy(copy) {}

    size_t size() const { return buffer.size(); }
    size_t max_size() const { return buffer.max_size(); }
    size_t capacity() const { return buffer.capacity(); }
    const_buffers_type data() const { return buffer.data(); }
    mutable_buffers_type prepare(size_t bytes) { return buffer.prepare(bytes); }
    void consume(size_t bytes) { buffer.consume(bytes); }
    void commit(size_t bytes) {
        const size_t before = buffer.size();
        buffer.commit(bytes);
        copy.append(static_cast<const char*>(buffer.data().data()) + before, buffer.size() - before);
    }

private:
    beast::flat_buffer& buffer;
    std::string& copy;
};

/// Whether a field of the header goes on over a further line (obs-fold), or a line begins with a blank: a reader that
/// takes that line for a field of its own sees another request than this server does.
bool HasFoldedLine(std::string_view header) {
    for (size_t at = header.find('\n'); at != std::string_view::npos; at = header.find('\n', at + 1)) {
        if (at + 1 < header.size() && (header[at + 1] == ' ' || header[at + 1] == '\t')) return true;
    }
    return false;
}

enum class Framing { Plain, Chunked, Refused, Unknown };

/// What `Transfer-Encoding` says, over all of its lines: nothing, or `chunked` alone and once, is understood. HTTP/1.0
/// has no chunks, a coding ahead of them is one that the server does not know, and anything else leaves the length of
/// the body to be guessed, which a proxy in front may guess otherwise. So does a `Content-Length` beside chunks, or
/// given more than once, on several lines or as a list, even where each gives the same length.
Framing ReadFraming(const http::request_header<>& header) {
    const auto [firstLength, lastLength] = header.equal_range(http::field::content_length);
    if (firstLength != lastLength) {
        const bool isSeveral =
            std::next(firstLength) != lastLength || firstLength->value().find(',') != beast::string_view::npos;
        if (isSeveral || header.count(http::field::transfer_encoding) != 0) return Framing::Refused;
    }
    std::vector<std::string_view> codings;
    const auto [first, last] = header.equal_range(http::field::transfer_encoding);
    for (auto field = first; field != last; ++field) {
        for (std::string_view rest = field->value(); !rest.empty();) {
            const size_t comma = std::min(rest.find(','), rest.size());
            std::string_view coding = rest.substr(0, comma);
            rest.remove_prefix(std::min(comma + 1, rest.size()));
            while (!coding.empty() && (coding.front() == ' ' || coding.front() == '\t')) coding.remove_prefix(1);
            while (!coding.empty() && (coding.back() == ' ' || coding.back() == '\t')) coding.remove_suffix(1);
            codings.push_back(coding);
        }
    }
    if (codings.empty() && header.count(http::field::transfer_encoding) == 0) return Framing::Plain;
    const auto isChunked = [](std::string_view coding) { return beast::iequals(coding, "chunked"); };
    if (codings.empty() || header.version() < 11 || !isChunked(codings.back())) return Framing::Refused;
    if (codings.size() == 1) return Framing::Chunked;
    const bool isUnknown = std::ranges::any_of(codings.begin(), codings.end() - 1, [&](std::string_view coding) {
        return !coding.empty() && !isChunked(coding);
    });
    return isUnknown ? Framing::Unknown : Framing::Refused;
}

class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(boost::asio::ip::tcp::socket socket, ConnectionSlot slot, const Router& router,
               std::chrono::milliseconds timeout)
        : slot(std::move(slot)), stream(std::move(socket)), router(router), timeout(timeout) {
        beast::error_code ignored;
        stream.socket().set_option(boost::asio::ip::tcp::no_delay(true), ignored);
        peerAddress = stream.socket().remote_endpoint(ignored).address().to_string();
    }

    void Read() {
        parser.emplace();
        header.reset();
        parser->header_limit(kMaxHeaderBytes);
        parser->body_limit(kMaxBodyBytes);
        parser->on_chunk_header(onChunkHeader);
        // The parser takes a body in as it arrives, so the buffer need never hold more than a header.
        buffer.max_size(kMaxHeaderBytes);
        // One deadline for the whole request, so that dripping bytes does not extend it.
        stream.expires_after(timeout);
        headerCopy.assign(static_cast<const char*>(buffer.data().data()), buffer.size());
        copyingBuffer.emplace(buffer, headerCopy);
        http::async_read_header(stream, *copyingBuffer, *parser,
                                beast::bind_front_handler(&Connection::OnHeader, shared_from_this()));
    }

private:
    void OnHeader(beast::error_code error, size_t headerBytes) {
        keepAlive = false;
        copyingBuffer.reset();
        const bool isFolded = HasFoldedLine(std::string_view(headerCopy).substr(0, headerBytes));
        headerCopy.clear();
        if (headerCopy.capacity() > kMaxHeaderBytes) headerCopy.shrink_to_fit();
        if (error) return OnReadFailed(error);
        // Each is answered, and the connection closed, since what follows cannot be told apart from the body.
        if (isFolded) return Write(ErrorResponse(ErrorCode::BadRequest, "A header field is folded over two lines"));
        switch (ReadFraming(parser->get())) {
            case Framing::Refused:
                // A length that nothing gives would leave the body to be read as the next request.
                return Write(
                    ErrorResponse(ErrorCode::BadRequest, "A body's length is given by chunks or Content-Length"));
            case Framing::Unknown: {
                HttpResponse reply = ErrorResponse(ErrorCode::BadRequest, "The only transfer coding known is chunked");
                reply.status = 501;
                return Write(std::move(reply));
            }
            default: break;
        }
        if (parser->chunked()) {
            // The parser may take the request line apart from the fields, and then allow the fields 8 KB of their own.
            unreadAllowance = kMaxHeaderBytes - std::min(headerBytes, kMaxHeaderBytes);
            parser->eager(true);
            buffer.max_size(kMaxHeaderBytes + kChunkReadBytes);
            return TakeChunks({}, 0);
        }
        http::async_read(stream, buffer, *parser, beast::bind_front_handler(&Connection::OnRead, shared_from_this()));
    }

    // The parser takes a body in as it comes, and leaves in the buffer only what it waits to read whole: a chunk's size
    // or the fields that end the body. Those may take what the header left of its allowance. So the parser is given
    // no more than that and one byte at a time: what it cannot take from so much is too long. The reads keep their
    // size, so that a long header does not make the body trickle in.
    void TakeChunks(beast::error_code error, size_t bytes) {
        if (error) return OnReadFailed(error == boost::asio::error::eof ? http::error::partial_message : error);
        buffer.commit(bytes);
        while (buffer.size() != 0 && !parser->is_done()) {
            const size_t given = std::min(buffer.size(), unreadAllowance + 1);
            const size_t used = parser->put(boost::asio::buffer(buffer.data().data(), given), error);
            buffer.consume(used);
            if (error && error != http::error::need_more) return OnReadFailed(error);
            error = {};
            if (used != 0) continue;
            if (given > unreadAllowance) return OnReadFailed(http::error::header_limit);
            break;
        }
        if (parser->is_done()) return OnRead({}, 0);
        stream.async_read_some(buffer.prepare(kChunkReadBytes),
                               beast::bind_front_handler(&Connection::TakeChunks, shared_from_this()));
    }

    void OnRead(beast::error_code error, size_t) {
        keepAlive = false;
        if (error) return OnReadFailed(error);
        try {
            http::request<http::string_body> message = parser->release();
            if (header) message.base() = *std::exchange(header, std::nullopt);
            keepAlive = message.keep_alive();
            Dispatch(std::move(message));
        } catch (const std::exception&) {
            Write(ErrorResponse(std::current_exception()));
        }
    }

    void OnReadFailed(beast::error_code error) {
        const bool isHttpFault = error.category() == make_error_code(http::error::bad_method).category();
        if (error == http::error::body_limit || error == http::error::header_limit ||
            error == http::error::buffer_overflow) {
            Write(ErrorResponse(ErrorCode::TooLarge, "The request is too large"));
        } else if (isHttpFault && error != http::error::end_of_stream) {
            Write(ErrorResponse(ErrorCode::BadRequest, "Malformed HTTP"));
        }
    }

    void Dispatch(http::request<http::string_body> message) {
        HttpRequest request = Decode(message);
        if (beast::websocket::is_upgrade(message)) {
            const Router::UpgradeRoute& route = router.FindWebSocket(request.path);
            // A client turned away may have sent its first frames behind the handshake: nothing after it is read.
            keepAlive = false;
            if (auto turned = route.admit ? route.admit(request) : std::nullopt) return TurnAway(std::move(*turned));
            // A client may send its first frames in the same write as the handshake, without waiting for the answer.
            std::string early(static_cast<const char*>(buffer.data().data()), buffer.size());
            return route.handler(
                {stream.release_socket(), std::move(message), std::move(request), std::move(slot), std::move(early)});
        }
        const auto& handle = router.Find(message.method_string(), request.path);
        handle(request, [self = shared_from_this()](HttpResponse reply) { self->Write(std::move(reply)); });
    }

    /// The connection keeps its place in its address's count while it waits.
    void TurnAway(Router::TurnedAway turned) {
        if (turned.delay.count() <= 0) return Write(std::move(turned.reply));
        pause.emplace(stream.get_executor(), turned.delay);
        pause->async_wait([self = shared_from_this(), reply = std::move(turned.reply)](beast::error_code) mutable {
            self->Write(std::move(reply));
        });
    }

    HttpRequest Decode(http::request<http::string_body>& message) const {
        const std::string_view target = message.target();
        const std::string_view authorization = message[http::field::authorization];
        const size_t mark = target.find('?');
        HttpRequest request{.path = std::string(target.substr(0, mark)),
                            .body = std::move(message.body()),
                            .gameToken = message[protocol::kGameTokenHeader],
                            .peerAddress = peerAddress};
        if (mark != std::string_view::npos) request.query = ParseForm(target.substr(mark + 1));
        if (authorization.starts_with(protocol::kBearerPrefix)) {
            request.bearerToken = authorization.substr(protocol::kBearerPrefix.size());
        }
        return request;
    }

    void Write(HttpResponse reply) {
        response = {};
        response.result(reply.status);
        response.set(http::field::content_type, reply.contentType);
        response.keep_alive(keepAlive);
        response.body() = std::move(reply.body);
        response.prepare_payload();
        stream.expires_after(timeout);
        http::async_write(stream, response, beast::bind_front_handler(&Connection::OnWritten, shared_from_this()));
    }

    void OnWritten(beast::error_code error, size_t) {
        if (error) return;
        if (keepAlive) return Read();
        stream.socket().shutdown(boost::asio::socket_base::shutdown_send, error);
        stream.expires_after(kLingerTime);
        Drain(error, 0);
    }

    // Closing over unread input resets the connection, and the peer would never see why it was turned down.
    void Drain(beast::error_code error, size_t) {
        if (error) return;
        buffer.clear();
        buffer.max_size(kDrainBytes);
        stream.async_read_some(buffer.prepare(kDrainBytes),
                               beast::bind_front_handler(&Connection::Drain, shared_from_this()));
    }

    /// Outlives the stream, so that the connection counts until its descriptor is closed.
    ConnectionSlot slot;
    beast::tcp_stream stream;
    const Router& router;
    const std::chrono::milliseconds timeout;
    std::string peerAddress;
    beast::flat_buffer buffer;
    /// What the header under way is read from, for HasFoldedLine.
    std::string headerCopy;
    std::optional<CopyingBuffer> copyingBuffer;
    std::optional<http::request_parser<http::string_body>> parser;
    // The parser adds a chunked body's trailer fields to the header's. Nothing that the header decides (the tokens,
    // keeping the connection, an upgrade) may come from there, after the body, where a proxy that checked the header
    // would not look: the header is kept as it stood at the last chunk, and it alone counts.
    std::optional<http::request_header<>> header;
    std::function<void(std::uint64_t, beast::string_view, beast::error_code&)> onChunkHeader =
        [this](std::uint64_t size, beast::string_view, beast::error_code&) {
            if (size == 0) header.emplace(parser->get().base());
        };
    /// What a chunked body may leave unread at once: what its header left of the header's allowance.
    size_t unreadAllowance = 0;
    http::response<http::string_body> response;
    bool keepAlive = false;
    /// Before a refusal that waits.
    std::optional<boost::asio::steady_timer> pause;
};

}  // namespace

void ServeConnection(boost::asio::ip::tcp::socket socket, ConnectionSlot slot, const Router& router,
                     std::chrono::milliseconds timeout) {
    std::make_shared<Connection>(std::move(socket), std::move(slot), router, timeout)->Read();
}

}  // namespace server
