// The bytes of one client's connection after the handshake. The first byte chooses how the second reader is fed: it
// must make of them exactly what the first does, which takes each read as large as the reader allows, and both must
// make of them what a plain reading of the protocol, written here frame by frame, does.
#include "server/sockets/Frames.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using server::CloseCode;
using server::FrameReader;
using Kind = FrameReader::Event::Kind;

constexpr size_t kMessageBytes = 4096;

struct Heard {
    Kind kind;
    std::string payload;
    CloseCode fault;

    bool operator==(const Heard&) const = default;
};

/// Whole characters, each as short as it can be written, none a surrogate, none past U+10FFFF.
bool IsText(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[at]);
        size_t length = 0;
        std::uint32_t point = 0;
        if (lead >> 7 == 0) {
            length = 1;
            point = lead;
        } else if (lead >> 5 == 0b110) {
            length = 2;
            point = lead & 0x1F;
        } else if (lead >> 4 == 0b1110) {
            length = 3;
            point = lead & 0x0F;
        } else if (lead >> 3 == 0b11110) {
            length = 4;
            point = lead & 0x07;
        } else {
            return false;
        }
        if (at + length > text.size()) return false;
        for (size_t i = 1; i < length; ++i) {
            const auto next = static_cast<std::uint8_t>(text[at + i]);
            if (next >> 6 != 0b10) return false;
            point = point << 6 | (next & 0x3F);
        }
        constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x1'0000};
        if (point < kLeast[length] || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10'FFFF) return false;
        at += length;
    }
    return true;
}

struct Reading {
    std::vector<Heard> heard;
    /// Where each frame that was read whole ends.
    std::vector<size_t> ends;
};

/// The protocol read frame by frame from the whole of `bytes`, up to the first fault. A fault is told as soon as the
/// bytes that show it have come: the first two, then the length, then the payload.
Reading ReadPlainly(std::string_view bytes) {
    Reading reading;
    const auto fault = [&reading](CloseCode code) {
        reading.heard.push_back({Kind::Fault, {}, code});
        return reading;
    };
    const auto byte = [bytes](size_t at) { return static_cast<std::uint8_t>(bytes[at]); };
    std::optional<std::string> message;  // while a fragmented one is open
    bool isText = false;
    for (size_t at = 0;;) {
        if (bytes.size() - at < 2) return reading;
        const bool isFinal = (byte(at) & 0x80) != 0;
        const int opcode = byte(at) & 0x0F;
        const bool isControl = opcode == 8 || opcode == 9 || opcode == 10;
        const size_t shortLength = byte(at + 1) & 0x7F;
        if ((byte(at) & 0x70) != 0 || (byte(at + 1) & 0x80) == 0) return fault(CloseCode::ProtocolError);
        if (!isControl && opcode > 2) return fault(CloseCode::ProtocolError);
        if (isControl && (!isFinal || shortLength >= 126)) return fault(CloseCode::ProtocolError);
        if (!isControl && (opcode == 0) != message.has_value()) return fault(CloseCode::ProtocolError);

        const size_t lengthBytes = shortLength == 127 ? 8 : shortLength == 126 ? 2 : 0;
        if (bytes.size() - at < 2 + lengthBytes) return reading;
        std::uint64_t length = shortLength;
        if (lengthBytes > 0) {
            length = 0;
            for (size_t i = 0; i < lengthBytes; ++i) length = length * 256 + byte(at + 2 + i);
            const bool isShortest = lengthBytes == 2 ? length >= 126 : length >= 65'536 && length < (1ull << 63);
            if (!isShortest) return fault(CloseCode::ProtocolError);
        }
        if (!isControl && length + (message ? message->size() : 0) > kMessageBytes) return fault(CloseCode::TooBig);

        const size_t keyAt = at + 2 + lengthBytes;
        if (bytes.size() - keyAt < 4 || bytes.size() - keyAt - 4 < length) return reading;
        std::string payload(bytes.substr(keyAt + 4, length));
        for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>(payload[i] ^ bytes[keyAt + i % 4]);
        at = keyAt + 4 + length;

        if (opcode == 8) {
            if (payload.size() == 1) return fault(CloseCode::ProtocolError);
            if (!payload.empty()) {
                const unsigned code =
                    static_cast<std::uint8_t>(payload[0]) * 256u + static_cast<std::uint8_t>(payload[1]);
                const bool isReserved = code < 1000 || (code >= 1004 && code <= 1006) || (code >= 1015 && code < 3000);
                if (isReserved || code >= 5000) return fault(CloseCode::ProtocolError);
                if (!IsText(std::string_view(payload).substr(2))) return fault(CloseCode::BadData);
            }
            reading.heard.push_back({Kind::Close, payload, {}});
        } else if (isControl) {
            reading.heard.push_back({opcode == 9 ? Kind::Ping : Kind::Pong, payload, {}});
        } else {
            if (opcode != 0) isText = opcode == 1;
            const std::string whole = message.value_or("") + payload;
            if (!isFinal) {
                reading.heard.push_back({Kind::Fragment, payload, {}});
                message = whole;
            } else {
                if (isText && !IsText(whole)) return fault(CloseCode::BadData);
                reading.heard.push_back({Kind::Message, whole, {}});
                message.reset();
            }
        }
        reading.ends.push_back(at);
    }
}

/// Feeds `bytes` in reads of at most `piece` bytes, up to the first fault. `ends`, where frames end, bounds the room
/// that the reader may ask for by what it holds of the frame that is not yet whole.
std::vector<Heard> Read(std::string_view bytes, size_t piece, const std::vector<size_t>& ends) {
    FrameReader reader(kMessageBytes, true);
    std::vector<Heard> heard;
    size_t given = 0;
    while (given < bytes.size()) {
        const auto done = std::ranges::upper_bound(ends, given);
        const size_t held = given - (done == ends.begin() ? 0 : *std::prev(done));
        const std::span<char> space = reader.Space();
        // What a header claims costs nothing until its bytes come.
        if (space.empty() || space.size() > 4 * held + 1024) std::abort();
        const size_t size = std::min({piece, space.size(), bytes.size() - given});
        std::memcpy(space.data(), bytes.data() + given, size);
        given += size;
        reader.Commit(size);
        for (auto event = reader.Next(); event.kind != Kind::NeedMore; event = reader.Next()) {
            heard.push_back(
                {event.kind, std::string(event.payload), event.kind == Kind::Fault ? event.fault : CloseCode{}});
            if (event.payload.size() > kMessageBytes) std::abort();
            if (event.kind == Kind::Fault) return heard;
        }
    }
    return heard;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const Reading plain = ReadPlainly(bytes);
    const std::vector<Heard> whole = Read(bytes, bytes.size(), plain.ends);
    if (whole != plain.heard) std::abort();
    if (Read(bytes, 1 + data[0] % 64, plain.ends) != whole) std::abort();
    // A message written again reads back as it was.
    for (const Heard& heard : whole) {
        if (heard.kind != Kind::Message) continue;
        std::string frame;
        server::AppendFrame(frame, server::FrameKind::Binary, heard.payload, true);
        const std::vector<Heard> again = Read(frame, frame.size(), ReadPlainly(frame).ends);
        if (again.size() != 1 || again[0] != heard) std::abort();
    }
    return 0;
}
