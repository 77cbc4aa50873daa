#include <cstring>

#include <gmock/gmock.h>

#include "server/sockets/Frames.h"

namespace server {
namespace {

using Event = FrameReader::Event;

/// Feeds `bytes` in pieces of `piece`, and collects what the reader makes of them, up to the first fault.
std::vector<std::pair<Event::Kind, std::string>> Read(FrameReader& reader, std::string_view bytes, size_t piece) {
    std::vector<std::pair<Event::Kind, std::string>> events;
    while (!bytes.empty()) {
        const std::span<char> space = reader.Space();
        const size_t size = std::min({piece, space.size(), bytes.size()});
        std::memcpy(space.data(), bytes.data(), size);
        bytes.remove_prefix(size);
        reader.Commit(size);
        for (Event event = reader.Next(); event.kind != Event::NeedMore; event = reader.Next()) {
            events.emplace_back(event.kind, std::string(event.payload));
            if (event.kind == Event::Fault) return events;
        }
    }
    return events;
}

/// A client's frame with a key that is not zero, so that the reader must unmask it.
std::string MaskedFrame(std::uint8_t first, std::string_view payload) {
    std::string frame;
    AppendFrame(frame, FrameKind::Text, payload, true);
    frame[0] = static_cast<char>(first);
    const size_t header = frame.size() - payload.size();
    const char key[] = {0x12, 0x34, 0x56, 0x78};
    std::memcpy(frame.data() + header - 4, key, 4);
    for (size_t i = 0; i < payload.size(); ++i) frame[header + i] = static_cast<char>(payload[i] ^ key[i % 4]);
    return frame;
}

TEST(Frames, MessagesOfEveryLengthComeThroughHoweverTheBytesAreCut) {
    const std::string lengths[] = {"",
                                   "x",
                                   std::string(125, 'a'),
                                   std::string(126, 'b'),
                                   std::string(65'535, 'c'),
                                   std::string(65'536, 'd'),
                                   std::string(70'000, 'e')};
    std::string stream;
    for (const std::string& payload : lengths) stream += MaskedFrame(0x81, payload);
    for (const size_t piece : {size_t{1}, size_t{7}, size_t{4096}, stream.size()}) {
        FrameReader reader(100'000, true);
        const auto events = Read(reader, stream, piece);
        ASSERT_EQ(events.size(), std::size(lengths)) << piece;
        for (size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i], std::pair(Event::Message, lengths[i])) << piece;
        }
    }
}

TEST(Frames, FragmentsJoinAroundControlFrames) {
    const std::string stream = MaskedFrame(0x01, "hel") + MaskedFrame(0x89, "are you there") +
                               MaskedFrame(0x00, "lo ") + MaskedFrame(0x80, "world") + MaskedFrame(0x8A, "") +
                               MaskedFrame(0x88, "\x03\xe8");
    FrameReader reader(64, true);
    using testing::Pair;
    EXPECT_THAT(Read(reader, stream, 3),
                testing::ElementsAre(Pair(Event::Ping, "are you there"), Pair(Event::Message, "hello world"),
                                     Pair(Event::Pong, ""), Pair(Event::Close, "\x03\xe8")));
}

TEST(Frames, ABrokenOrOversizedFrameIsAFault) {
    const std::string faults[] = {
        MaskedFrame(0x81, std::string(65, 'x')),                                            // longer than allowed
        MaskedFrame(0x01, std::string(40, 'x')) + MaskedFrame(0x80, std::string(40, 'x')),  // so together
        MaskedFrame(0x80, "a continuation of nothing"),
        MaskedFrame(0x01, "a") + MaskedFrame(0x81, "a new message inside another"),
        MaskedFrame(0x09, "a ping in fragments"),
        MaskedFrame(0x89, std::string(126, 'p')),
        MaskedFrame(0xC1, "a reserved bit"),
        MaskedFrame(0x83, "an unknown kind"),
        std::string("\x81\x02hi", 4),                                         // not masked
        std::string("\x81\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\0\0\0\0", 14),  // a length of 2^64 - 1
    };
    for (const std::string& fault : faults) {
        FrameReader reader(64, true);
        const auto events = Read(reader, fault, fault.size());
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back().first, Event::Fault) << testing::PrintToString(fault.substr(0, 12));
    }
}

TEST(Frames, TheBufferGrowsWithWhatArrivesAndNotWithWhatAHeaderClaims) {
    const std::string payload(65'536, 'q');
    const std::string frame = MaskedFrame(0x81, payload);
    ASSERT_EQ(frame.size() - payload.size(), 14u);
    FrameReader reader(payload.size(), true);
    // The header alone, and then the payload in pieces, as a slow client sends it.
    size_t given = 0;
    Event event{Event::NeedMore, {}};
    for (size_t piece = 14; event.kind == Event::NeedMore && given < frame.size(); piece = 1000) {
        const std::span<char> space = reader.Space();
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
    EXPECT_LE(reader.Space().size(), 512u);
}

TEST(Frames, TheServersFramesReadBackOnTheClientsSide) {
    std::string stream;
    AppendFrame(stream, FrameKind::Text, std::string(300, 'z'));
    AppendFrame(stream, FrameKind::Pong, "p");
    FrameReader reader(1000, false);
    EXPECT_THAT(Read(reader, stream, 5), testing::ElementsAre(testing::Pair(Event::Message, std::string(300, 'z')),
                                                              testing::Pair(Event::Pong, "p")));
}

}  // namespace
}  // namespace server
