#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace server {

/// The framing of a WebSocket once the handshake is over: what a client sends is masked, what a server sends is not.
enum class FrameKind : std::uint8_t { Continuation = 0, Text = 1, Binary = 2, Close = 8, Ping = 9, Pong = 10 };

/// What a close frame says of a fault, in its first two bytes.
enum class CloseCode : std::uint16_t { ProtocolError = 1002, BadData = 1007, TooBig = 1009 };

/// The payload of a close frame that gives `code` and no reason.
std::string ClosePayload(CloseCode code);

/// Appends one final frame. `masked` is for the client's side, whose key is zero: the masking is no secret here.
void AppendFrame(std::string& output, FrameKind kind, std::string_view payload, bool masked = false);

/// Cuts the bytes of one connection into messages, joining fragments and unmasking in place. Control frames may come
/// between the fragments of a message, as the protocol allows. Its buffer grows with the bytes that arrive, never
/// ahead of them to the length that a header claims, so a claim costs nothing until its payload comes; and once a large
/// frame is done it goes back to a small size.
class FrameReader {
public:
    struct Event {
        /// A Fragment is a data frame that a later one continues, told so that each frame may be charged as it
        /// comes; its bytes come again in the Message that ends it.
        enum Kind { NeedMore, Message, Fragment, Ping, Pong, Close, Fault } kind;
        /// Valid until the next call of Next or Space. A close frame's is checked: empty, or a valid code and text.
        std::string_view payload;
        /// For a Fault, what to tell the peer.
        CloseCode fault = CloseCode::ProtocolError;
    };

    /// `masked`: whether every frame must be masked, as from a client.
    FrameReader(size_t maxMessageBytes, bool masked) : maxMessageBytes(maxMessageBytes), masked(masked) {}

    /// Where the next read should put its bytes; never empty, and never more than about three times what is held of
    /// the frame that is not yet whole.
    std::span<char> Space();
    void Commit(size_t bytes) { end += bytes; }
    /// After a Fault, nothing more: whatever else arrives is dropped unread.
    Event Next();

private:
    Event Fail(CloseCode code);

    std::string buffer;
    size_t begin = 0;
    size_t end = 0;
    /// What the frame at `begin` needs in all, once its header is known.
    size_t wanted = 0;
    std::string fragments;
    bool isFragmented = false;
    bool isFragmentedText = false;
    bool hasFailed = false;
    bool hasDeliveredFragments = false;
    const size_t maxMessageBytes;
    const bool masked;
};

}  // namespace server
