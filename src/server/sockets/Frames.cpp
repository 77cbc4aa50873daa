#include "server/sockets/Frames.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace server {
namespace {

constexpr std::uint8_t kFinal = 0x80;
constexpr std::uint8_t kReserved = 0x70;
constexpr std::uint8_t kMasked = 0x80;
constexpr size_t kMaxControlPayload = 125;
constexpr size_t kTwoByteLength = 126;
constexpr size_t kEightByteLength = 127;
constexpr size_t kMaskBytes = 4;
/// What a quiet connection keeps for its next read.
constexpr size_t kKeptBytes = 512;
constexpr size_t kReadBytes = 512;

bool IsControl(std::uint8_t opcode) {
    return opcode >= 8;
}

}  // namespace

void AppendFrame(std::string& output, FrameKind kind, std::string_view payload, bool masked) {
    const std::uint8_t mask = masked ? kMasked : 0;
    output.push_back(static_cast<char>(kFinal | static_cast<std::uint8_t>(kind)));
    const size_t size = payload.size();
    if (size < kTwoByteLength) {
        output.push_back(static_cast<char>(mask | size));
    } else if (size <= 0xFFFF) {
        output.push_back(static_cast<char>(mask | kTwoByteLength));
        for (int shift = 8; shift >= 0; shift -= 8) output.push_back(static_cast<char>(size >> shift));
    } else {
        output.push_back(static_cast<char>(mask | kEightByteLength));
        for (int shift = 56; shift >= 0; shift -= 8) output.push_back(static_cast<char>(std::uint64_t{size} >> shift));
    }
    if (masked) output.append(kMaskBytes, '\0');
    output.append(payload);
}

std::span<char> FrameReader::Space() {
    if (begin == end) {
        begin = end = 0;
        if (buffer.size() > kKeptBytes) {
            buffer.resize(kKeptBytes);
            buffer.shrink_to_fit();
        }
    }
    // Room for the rest of the frame, but no more than has come so far: the buffer at most doubles with each read.
    const size_t held = end - begin;
    const size_t missing = wanted > held ? wanted - held : 0;
    const size_t room = std::max(kReadBytes / 2, std::min(missing, held));
    if (buffer.size() - end < room) {
        if (begin > 0) {
            std::memmove(buffer.data(), buffer.data() + begin, held);
            begin = 0;
            end = held;
        }
        if (buffer.size() - end < room) buffer.resize(std::max(end + room, kReadBytes));
    }
    return {buffer.data() + end, buffer.size() - end};
}

FrameReader::Event FrameReader::Next() {
    if (std::exchange(hasDeliveredFragments, false)) {
        fragments.clear();
        if (fragments.capacity() > kKeptBytes) fragments.shrink_to_fit();
    }
    for (;;) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(buffer.data() + begin);
        const size_t available = end - begin;
        if (available < 2) return {Event::NeedMore, {}};
        const std::uint8_t opcode = bytes[0] & 0x0F;
        const bool isFinal = (bytes[0] & kFinal) != 0;
        if ((bytes[0] & kReserved) != 0 || ((bytes[1] & kMasked) != 0) != masked) return {Event::Fault, {}};

        size_t header = 2;
        std::uint64_t size = bytes[1] & 0x7F;
        if (size == kTwoByteLength || size == kEightByteLength) {
            const size_t lengthBytes = size == kTwoByteLength ? 2 : 8;
            if (available < header + lengthBytes) return {Event::NeedMore, {}};
            size = 0;
            for (size_t i = 0; i < lengthBytes; ++i) size = size << 8 | bytes[header + i];
            header += lengthBytes;
        }
        if (masked) header += kMaskBytes;

        if (IsControl(opcode)) {
            if (!isFinal || size > kMaxControlPayload || opcode > static_cast<int>(FrameKind::Pong)) {
                return {Event::Fault, {}};
            }
        } else {
            const bool isContinuation = opcode == static_cast<int>(FrameKind::Continuation);
            if (opcode > static_cast<int>(FrameKind::Binary) || isContinuation != isFragmented)
                return {Event::Fault, {}};
            if (size > maxMessageBytes - fragments.size()) return {Event::Fault, {}};
        }

        wanted = header + size;
        if (available < wanted) return {Event::NeedMore, {}};
        char* payload = buffer.data() + begin + header;
        if (masked) {
            const std::uint8_t* key = bytes + header - kMaskBytes;
            for (size_t i = 0; i < size; ++i) payload[i] = static_cast<char>(payload[i] ^ key[i % kMaskBytes]);
        }
        begin += wanted;
        wanted = 0;
        const std::string_view text(payload, size);

        switch (static_cast<FrameKind>(opcode)) {
            case FrameKind::Ping: return {Event::Ping, text};
            case FrameKind::Pong: return {Event::Pong, text};
            case FrameKind::Close: return {Event::Close, text};
            default: break;
        }
        if (isFinal && !isFragmented) return {Event::Message, text};
        fragments.append(text);
        isFragmented = !isFinal;
        if (isFinal) {
            hasDeliveredFragments = true;
            return {Event::Message, fragments};
        }
    }
}

}  // namespace server
