// Three clients talking to the room service at once, each line one client's message as it arrives on its socket.
#include "server/rooms/RoomService.h"

#include <cstdint>
#include <string_view>

#include "Identities.h"
#include "Peers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    server::RoomService service(fuzz::IdentifyByToken);
    fuzz::Peers<server::RoomService>(service).Play({reinterpret_cast<const char*>(data), size});
    return 0;
}
