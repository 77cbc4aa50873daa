// Three clients of the friends socket, each line one Engine.IO frame as it arrives on a client's socket.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Identities.h"
#include "Peers.h"
#include "protocol/SocketIo.h"
#include "server/friends/FriendsService.h"

namespace socketio = protocol::socketio;

namespace {

// The reading that the game's client does with the same frames.
void ReadAsClient(std::string_view frame) {
    const auto packet = socketio::Decode(frame);
    if (!packet) return;
    if (packet->type == socketio::PacketType::Open) socketio::ReadHandshake(*packet);
    if (packet->type == socketio::PacketType::Connect) socketio::ReadToken(*packet);
    const std::string written = socketio::Encode(*packet);
    const auto again = socketio::Decode(written);
    if (!again || socketio::Encode(*again) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    for (size_t start = 0; start <= input.size();) {
        const size_t end = std::min(input.find('\n', start), input.size());
        if (end > start) ReadAsClient(input.substr(start + 1, end - start - 1));
        start = end + 1;
    }
    server::FriendsService service(fuzz::IdentifyByToken);
    fuzz::Peers<server::FriendsService>(service).Play(input);
    return 0;
}
