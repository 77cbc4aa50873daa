/*
 * Tests the reading and writing of WebSocket frames without a socket. MaskedFrame and
 * FrameClaiming build a client's bytes, well formed or deliberately broken, and Read passes them
 * to a FrameReader in pieces of a chosen size and collects the events. The reader is used in a
 * fixed cycle: ask for Space, copy bytes in, Commit their number, then call Next until it needs
 * more. Two tests look at the size of Space to follow how the buffer grows and shrinks.
 */
#include <cstring>

#include <gmock/gmock.h>

#include "server/sockets/Frames.h"

namespace server {
namespace {

using Event = FrameReader::Event;

/// Feeds `bytes` in pieces of `piece`, and collects what the reader makes of them, up to the first fault, whose
/// close code stands in for its payload.
std::vector<std::pair<Event::Kind, std::string>> Read(FrameReader& reader, std::string_view bytes, size_t piece) {
    std::vector<std::pair<Event::Kind, std::string>> events;
    while (!bytes.empty()) {
        // Asked for anew in each round, because the space changes as the buffer fills, grows and
        // shrinks. The loop ends only if at least one byte is offered each time.
        const std::span<char> space = reader.Space();
        const size_t size = std::min({piece, space.size(), bytes.size()});
        std::memcpy(space.data(), bytes.data(), size);
        bytes.remove_prefix(size);
        reader.Commit(size);
        // One piece can complete several frames, so the reader is drained before more bytes go in.
        // The payload is copied, so that the collected events do not depend on the reader's
        // buffer.
        for (Event event = reader.Next(); event.kind != Event::NeedMore; event = reader.Next()) {
            if (event.kind == Event::Fault) {
                events.emplace_back(event.kind, std::to_string(static_cast<int>(event.fault)));
                return events;
            }
            events.emplace_back(event.kind, std::string(event.payload));
        }
    }
    return events;
}

/// A client's frame with a key that is not zero, so that the reader must unmask it.
std::string MaskedFrame(std::uint8_t first, std::string_view payload) {
    std::string frame;
    AppendFrame(frame, FrameKind::Text, payload, true);
    // Replacing the first byte gives any final bit, reserved bits and kind, including those that
    // AppendFrame would not write.
    frame[0] = static_cast<char>(first);
    // What precedes the payload is the header: 6 bytes for up to 125 bytes of payload, 8 for up to
    // 65,535 and 14 beyond that. Its last four are the key, which is why the new key goes to
    // header - 4.
    const size_t header = frame.size() - payload.size();
    const char key[] = {0x12, 0x34, 0x56, 0x78};
    std::memcpy(frame.data() + header - 4, key, 4);
    // The payload is written again from the plain text, so the key that AppendFrame used does not
    // matter. Byte i is combined with key byte i % 4.
    for (size_t i = 0; i < payload.size(); ++i) frame[header + i] = static_cast<char>(payload[i] ^ key[i % 4]);
    return frame;
}

TEST(Frames, MessagesOfEveryLengthComeThroughHoweverTheBytesAreCut) {
    // The lengths lie on both sides of each change of the header's form: 125 is the last that fits
    // the short field, 126 the first with two bytes, 65,535 the last of those and 65,536 the first
    // with eight.
    const std::string lengths[] = {"",
                                   "x",
                                   std::string(125, 'a'),
                                   std::string(126, 'b'),
                                   std::string(65'535, 'c'),
                                   std::string(65'536, 'd'),
                                   std::string(70'000, 'e')};
    std::string stream;
    for (const std::string& payload : lengths) stream += MaskedFrame(0x81, payload);
    // Pieces of one byte cut each header at every possible place.
    for (const size_t piece : {size_t{1}, size_t{7}, size_t{4096}, stream.size()}) {
        FrameReader reader(100'000, true);
        const auto events = Read(reader, stream, piece);
        ASSERT_EQ(events.size(), std::size(lengths)) << piece;
        for (size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i], std::pair(Event::Message, lengths[i])) << piece;
        }
    }
}

/// Each fragment is told as it comes, so that a message in many frames costs as many.
TEST(Frames, FragmentsJoinAroundControlFrames) {
    // The first bytes say, in order: text that goes on (01), ping (89), continuation (00, twice),
    // last continuation (80), pong (8A) and close (88). Control frames may come between fragments
    // without disturbing the message. The close payload 03 E8 is code 1000.
    const std::string stream = MaskedFrame(0x01, "hel") + MaskedFrame(0x89, "are you there") +
                               MaskedFrame(0x00, "lo ") + MaskedFrame(0x00, "") + MaskedFrame(0x80, "world") +
                               MaskedFrame(0x8A, "") + MaskedFrame(0x88, "\x03\xe8");
    FrameReader reader(64, true);
    using testing::Pair;
    EXPECT_THAT(Read(reader, stream, 3),
                testing::ElementsAre(Pair(Event::Fragment, "hel"), Pair(Event::Ping, "are you there"),
                                     Pair(Event::Fragment, "lo "), Pair(Event::Fragment, ""),
                                     Pair(Event::Message, "hello world"), Pair(Event::Pong, ""),
                                     Pair(Event::Close, "\x03\xe8")));
}

/// A client's frame with a length field of `lengthBytes` (0, 2 or 8) that says `length`, whatever the payload's size.
std::string FrameClaiming(size_t lengthBytes, std::uint64_t length, std::string_view payload = "") {
    std::string frame = {'\x81'};
    // The top bit marks the frame as masked, and the other seven hold the length itself. There,
    // 126 (byte FE) announces two more length bytes and 127 (byte FF) eight.
    if (lengthBytes == 0) frame.push_back(static_cast<char>(0x80 | length));
    if (lengthBytes == 2) frame.push_back(static_cast<char>(0xFE));
    if (lengthBytes == 8) frame.push_back(static_cast<char>(0xFF));
    // Highest byte first: a length of 5 in two bytes becomes 00 05.
    for (size_t i = lengthBytes; i-- > 0;) frame.push_back(static_cast<char>(length >> (8 * i)));
    frame.append(4, '\0');
    return frame.append(payload);
}

TEST(Frames, ABrokenOrOversizedFrameIsAFaultThatNamesItsCloseCode) {
    // The readers here allow 64 bytes. That limit holds for the joined message too: two fragments
    // of 40 fit singly but make 80. A ping of 126 bytes is a protocol error instead, since control
    // frames may carry at most 125. In the last case the first AC completes the character begun in
    // the fragment before, and the second is a stray byte.
    const std::pair<std::string, CloseCode> faults[] = {
        {MaskedFrame(0x81, std::string(65, 'x')), CloseCode::TooBig},
        {MaskedFrame(0x01, std::string(40, 'x')) + MaskedFrame(0x80, std::string(40, 'x')), CloseCode::TooBig},
        {MaskedFrame(0x80, "a continuation of nothing"), CloseCode::ProtocolError},
        {MaskedFrame(0x01, "a") + MaskedFrame(0x81, "a new message inside another"), CloseCode::ProtocolError},
        {MaskedFrame(0x09, "a ping in fragments"), CloseCode::ProtocolError},
        {MaskedFrame(0x89, std::string(126, 'p')), CloseCode::ProtocolError},
        {MaskedFrame(0xC1, "a reserved bit"), CloseCode::ProtocolError},
        {MaskedFrame(0x83, "an unknown kind"), CloseCode::ProtocolError},
        {std::string("\x81\x02hi", 4), CloseCode::ProtocolError},  // not masked
        // Each length has only its shortest form.
        {FrameClaiming(2, 5, "short"), CloseCode::ProtocolError},
        {FrameClaiming(2, 125, std::string(125, 'x')), CloseCode::ProtocolError},
        {FrameClaiming(8, 126), CloseCode::ProtocolError},
        {FrameClaiming(8, 65'535), CloseCode::ProtocolError},
        {FrameClaiming(8, std::uint64_t{1} << 63), CloseCode::ProtocolError},
        {FrameClaiming(8, ~std::uint64_t{0}), CloseCode::ProtocolError},
        {FrameClaiming(8, 65'536), CloseCode::TooBig},
        // Close frames: a lone byte, codes that no peer may send, a reason that is not text.
        {MaskedFrame(0x88, "\x03"), CloseCode::ProtocolError},
        {MaskedFrame(0x88, "\x03\xED"), CloseCode::ProtocolError},  // 1005
        {MaskedFrame(0x88, "\x03\xEE"), CloseCode::ProtocolError},  // 1006
        {MaskedFrame(0x88, "\x03\xE7"), CloseCode::ProtocolError},  // 999
        {MaskedFrame(0x88, "\x13\x88"), CloseCode::ProtocolError},  // 5000
        {MaskedFrame(0x88, "\x03\xE8\xFF"), CloseCode::BadData},
        // Text that is not UTF-8: a stray byte, overlong forms, a surrogate, past U+10FFFF (by its second byte or its
        // first), a character cut short at the end or by a plain one.
        {MaskedFrame(0x81, "plain text, then \xFF"), CloseCode::BadData},
        {MaskedFrame(0x81, "\xC0\xAF"), CloseCode::BadData},
        {MaskedFrame(0x81, "\xE0\x80\xAF"), CloseCode::BadData},
        {MaskedFrame(0x81, "\xF0\x8F\xBF\xBF"), CloseCode::BadData},
        {MaskedFrame(0x81, "\xED\xA0\x80"), CloseCode::BadData},
        {MaskedFrame(0x81, "\xF4\x90\x80\x80"), CloseCode::BadData},
        {MaskedFrame(0x81, "\xF5\x80\x80\x80"), CloseCode::BadData},
        {MaskedFrame(0x81, "\xE2\x82"), CloseCode::BadData},
        {MaskedFrame(0x81, "\xE2\x82\x41"), CloseCode::BadData},
        {MaskedFrame(0x01, "\xE2\x82") + MaskedFrame(0x80, "\xAC\xAC"), CloseCode::BadData},
    };
    for (const auto& [fault, code] : faults) {
        // A fault is final for its reader, so each case needs a fresh one.
        FrameReader reader(64, true);
        const auto events = Read(reader, fault, fault.size());
        ASSERT_FALSE(events.empty());
        const std::string shown = testing::PrintToString(fault.substr(0, 12));
        // The last event is compared because a valid fragment may come before the fault, as in the
        // case of 40 and 40 bytes.
        EXPECT_EQ(events.back(), std::pair(Event::Fault, std::to_string(static_cast<int>(code)))) << shown;
        // Whatever follows is dropped.
        EXPECT_TRUE(Read(reader, MaskedFrame(0x81, "more"), 100).empty()) << shown;
    }
}

TEST(Frames, TextAndCloseFramesThatAreWellFormedComeThrough) {
    // Characters of two, three and four bytes, one of them cut between fragments, and the largest and the last.
    const std::string text = "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xAF \xF4\x8F\xBF\xBF \xEF\xBF\xBF";
    // The check of the text must carry over from one fragment to the next, as neither half of the
    // split character is valid alone. Binary messages are exempt from it. The close code 0F A0 is
    // 4000, and its literal is split because the b of "bye" would otherwise be read as part of the
    // hexadecimal escape.
    const std::string stream = MaskedFrame(0x81, text) + MaskedFrame(0x01, "\xE2\x82") + MaskedFrame(0x80, "\xAC") +
                               MaskedFrame(0x82, "\xFF binary is not text") +
                               MaskedFrame(0x88,
                                           "\x0F\xA0"
                                           "bye \xC3\xA9");
    FrameReader reader(64, true);
    using testing::Pair;
    EXPECT_THAT(
        Read(reader, stream, 2),
        testing::ElementsAre(Pair(Event::Message, text), Pair(Event::Fragment, "\xE2\x82"),
                             Pair(Event::Message, "\xE2\x82\xAC"), Pair(Event::Message, "\xFF binary is not text"),
                             Pair(Event::Close,
                                  "\x0F\xA0"
                                  "bye \xC3\xA9")));
}

TEST(Frames, TheBufferGrowsWithWhatArrivesAndNotWithWhatAHeaderClaims) {
    const std::string payload(65'536, 'q');
    const std::string frame = MaskedFrame(0x81, payload);
    // Two bytes, eight of length and four of key. The first piece in the loop is therefore exactly
    // the header.
    ASSERT_EQ(frame.size() - payload.size(), 14u);
    FrameReader reader(payload.size(), true);
    // The header alone, and then the payload in pieces, as a slow client sends it.
    size_t given = 0;
    Event event{Event::NeedMore, {}};
    for (size_t piece = 14; event.kind == Event::NeedMore && given < frame.size(); piece = 1000) {
        const std::span<char> space = reader.Space();
        // The free space may be no larger than what has already arrived, or 512 bytes if that is
        // more. After the 14 header bytes it is at most 512, though the header claims 65,536, so a
        // client cannot make the server reserve memory just by announcing a large frame.
        ASSERT_LE(space.size(), std::max<size_t>(given, 512)) << given;
        const size_t size = std::min({piece, space.size(), frame.size() - given});
        std::memcpy(space.data(), frame.data() + given, size);
        given += size;
        reader.Commit(size);
        event = reader.Next();
    }
    EXPECT_EQ(given, frame.size());
    EXPECT_EQ(event.kind, Event::Message);
    EXPECT_TRUE(event.payload == payload);
    // With the message taken, the buffer must be small again.
    EXPECT_LE(reader.Space().size(), 512u);
}

TEST(Frames, TheBufferShrinksOnceALargeFrameIsDoneThoughTheNextHasBegun) {
    const std::string large = MaskedFrame(0x81, std::string(65'536, 'q'));
    const std::string next = MaskedFrame(0x81, std::string(300, 'r'));
    FrameReader reader(65'536, true);
    EXPECT_TRUE(Read(reader, std::string_view(large).substr(0, large.size() - 50), 4096).empty());
    // The large frame's last read brings the next frame's first bytes with it.
    EXPECT_EQ(Read(reader, large.substr(large.size() - 50) + next.substr(0, 100), 1000),
              (std::vector{std::pair(Event::Message, std::string(65'536, 'q'))}));
    // The next frame's first 100 bytes are still held at this point, so the buffer has to shrink
    // around them. The read below shows that they were kept: the other 208 of its 308 bytes
    // complete the message.
    EXPECT_LE(reader.Space().size(), 1024u);
    EXPECT_EQ(Read(reader, next.substr(100), 1000), (std::vector{std::pair(Event::Message, std::string(300, 'r'))}));
}

TEST(Frames, TheServersFramesReadBackOnTheClientsSide) {
    std::string stream;
    AppendFrame(stream, FrameKind::Text, std::string(300, 'z'));
    AppendFrame(stream, FrameKind::Pong, "p");
    // The second argument tells whether frames must be masked. A client's must be and a server's
    // are not, so this reader takes the client's side.
    FrameReader reader(1000, false);
    EXPECT_THAT(Read(reader, stream, 5), testing::ElementsAre(testing::Pair(Event::Message, std::string(300, 'z')),
                                                              testing::Pair(Event::Pong, "p")));
}

}  // namespace
}  // namespace server
