// The bytes of one client's connection after the handshake. The first byte chooses how the second reader is fed: it
// must make of them exactly what the first does, which takes each read as large as the reader allows.
#include "server/sockets/Frames.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

using server::FrameReader;

constexpr size_t kMessageBytes = 4096;
constexpr size_t kLeastRoom = 512;

struct Heard {
    FrameReader::Event::Kind kind;
    std::string payload;
    server::CloseCode fault;

    bool operator==(const Heard&) const = default;
};

/// Feeds `bytes` in reads of at most `piece` bytes, up to the first fault.
std::vector<Heard> Read(std::string_view bytes, size_t piece) {
    FrameReader reader(kMessageBytes, true);
    std::vector<Heard> heard;
    size_t given = 0;
    while (given < bytes.size()) {
        const std::span<char> space = reader.Space();
        // What a header claims costs nothing until its bytes come.
        if (space.empty() || space.size() > 2 * given + kLeastRoom) std::abort();
        const size_t size = std::min({piece, space.size(), bytes.size() - given});
        std::memcpy(space.data(), bytes.data() + given, size);
        given += size;
        reader.Commit(size);
        for (auto event = reader.Next(); event.kind != FrameReader::Event::NeedMore; event = reader.Next()) {
            heard.push_back({event.kind, std::string(event.payload),
                             event.kind == FrameReader::Event::Fault ? event.fault : server::CloseCode{}});
            if (event.payload.size() > kMessageBytes) std::abort();
            if (event.kind == FrameReader::Event::Fault) return heard;
        }
    }
    return heard;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::vector<Heard> whole = Read(bytes, bytes.size());
    if (Read(bytes, 1 + data[0] % 64) != whole) std::abort();
    // A message written again reads back as it was.
    for (const Heard& heard : whole) {
        if (heard.kind != FrameReader::Event::Message) continue;
        std::string frame;
        server::AppendFrame(frame, server::FrameKind::Binary, heard.payload, true);
        const std::vector<Heard> again = Read(frame, frame.size());
        if (again.size() != 1 || again[0] != heard) std::abort();
    }
    return 0;
}
