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
/// The least that a connection keeps for its next read.
constexpr size_t kKeptBytes = 512;
constexpr size_t kReadBytes = 512;

bool IsControl(std::uint8_t opcode) {
    return opcode >= 8;
}

/// Well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsUtf8(std::string_view text) {
    const auto* at = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto* const end = at + text.size();
    while (at < end) {
        // Eight plain characters at a time, which is most of what the game sends.
        if (std::uint64_t word = 0; end - at >= 8) {
            std::memcpy(&word, at, sizeof word);
            if ((word & 0x8080'8080'8080'8080) == 0) {
                at += 8;
                continue;
            }
        }
        const std::uint8_t lead = *at;
        if (lead < 0x80) {
            ++at;
            continue;
        }
        // The second byte's range rules out the overlong forms and the surrogates.
        std::ptrdiff_t length = 2;
        std::uint8_t low = 0x80;
        std::uint8_t high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (end - at < length || at[1] < low || at[1] > high) return false;
        for (std::ptrdiff_t i = 2; i < length; ++i) {
            if ((at[i] & 0xC0) != 0x80) return false;
        }
        at += length;
    }
    return true;
}

/// The codes that a peer may put in a close frame: not those only ever meant for a program's own use (1005, 1006,
/// 1015), nor those that nobody has defined.
bool IsSendableCloseCode(unsigned code) {
    return (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014) || (code >= 3000 && code <= 4999);
}

}  // namespace

std::string ClosePayload(CloseCode code) {
    const auto value = static_cast<std::uint16_t>(code);
    return {static_cast<char>(value >> 8), static_cast<char>(value & 0xFF)};
}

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
    if (begin == end) begin = end = 0;
    // Room for the rest of the frame, but no more than has come so far: the buffer at most doubles with each read.
    const size_t held = end - begin;
    const size_t missing = wanted > held ? wanted - held : 0;
    const size_t room = std::max(kReadBytes / 2, std::min(missing, held));
    const size_t needed = std::max(held + room, kKeptBytes);
    // Once the large frame that grew it is done, what is left moves down into a buffer of the size that it needs.
    if (buffer.size() > 2 * needed) {
        std::memmove(buffer.data(), buffer.data() + begin, held);
        begin = 0;
        end = held;
        buffer.resize(needed);
        buffer.shrink_to_fit();
    } else if (buffer.size() - end < room) {
        if (begin > 0) {
            std::memmove(buffer.data(), buffer.data() + begin, held);
            begin = 0;
            end = held;
        }
        if (buffer.size() - end < room) buffer.resize(needed);
    }
    return {buffer.data() + end, buffer.size() - end};
}

FrameReader::Event FrameReader::Fail(CloseCode code) {
    hasFailed = true;
    begin = end;
    wanted = 0;
    std::string().swap(fragments);
    return {Event::Fault, {}, code};
}

FrameReader::Event FrameReader::Next() {
    if (std::exchange(hasDeliveredFragments, false)) {
        fragments.clear();
        if (fragments.capacity() > kKeptBytes) fragments.shrink_to_fit();
    }
    if (hasFailed) {
        begin = end;
        return {Event::NeedMore, {}};
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(buffer.data() + begin);
    const size_t available = end - begin;
    if (available < 2) return {Event::NeedMore, {}};
    const std::uint8_t opcode = bytes[0] & 0x0F;
    const bool isFinal = (bytes[0] & kFinal) != 0;
    if ((bytes[0] & kReserved) != 0 || ((bytes[1] & kMasked) != 0) != masked) return Fail(CloseCode::ProtocolError);
    // What the first two bytes break is told at once, before the rest of the header comes.
    std::uint64_t size = bytes[1] & 0x7F;
    if (IsControl(opcode)) {
        if (!isFinal || size > kMaxControlPayload || opcode > static_cast<int>(FrameKind::Pong)) {
            return Fail(CloseCode::ProtocolError);
        }
    } else {
        const bool isContinuation = opcode == static_cast<int>(FrameKind::Continuation);
        if (opcode > static_cast<int>(FrameKind::Binary) || isContinuation != isFragmented)
            return Fail(CloseCode::ProtocolError);
    }

    size_t header = 2;
    if (size == kTwoByteLength || size == kEightByteLength) {
        const size_t lengthBytes = size == kTwoByteLength ? 2 : 8;
        if (available < header + lengthBytes) return {Event::NeedMore, {}};
        const std::uint64_t least = size == kTwoByteLength ? kTwoByteLength : 0x1'0000;
        size = 0;
        for (size_t i = 0; i < lengthBytes; ++i) size = size << 8 | bytes[header + i];
        header += lengthBytes;
        // Each length has one form, the shortest; and the longest has no top bit.
        if (size < least || size >> 63 != 0) return Fail(CloseCode::ProtocolError);
    }
    if (!IsControl(opcode) && size > maxMessageBytes - fragments.size()) return Fail(CloseCode::TooBig);
    if (masked) header += kMaskBytes;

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
        case FrameKind::Close:
            if (text.size() == 1) return Fail(CloseCode::ProtocolError);
            if (!text.empty() && !IsSendableCloseCode(static_cast<unsigned>(static_cast<std::uint8_t>(text[0]) << 8 |
                                                                            static_cast<std::uint8_t>(text[1])))) {
                return Fail(CloseCode::ProtocolError);
            }
            if (!IsUtf8(text.substr(std::min<size_t>(2, text.size())))) return Fail(CloseCode::BadData);
            return {Event::Close, text};
        default: break;
    }
    const bool isText = opcode == static_cast<int>(FrameKind::Text);
    if (isFinal && !isFragmented) {
        if (isText && !IsUtf8(text)) return Fail(CloseCode::BadData);
        return {Event::Message, text};
    }
    if (!isFragmented) isFragmentedText = isText;
    fragments.append(text);
    isFragmented = !isFinal;
    if (!isFinal) return {Event::Fragment, text};
    // A character may be cut between two fragments, so the message is checked whole.
    if (isFragmentedText && !IsUtf8(fragments)) return Fail(CloseCode::BadData);
    hasDeliveredFragments = true;
    return {Event::Message, fragments};
}

}  // namespace server
