// A room message as the server reads it from a client and as a client reads it from the server. Whatever is read must
// survive being written and read again.
#include "protocol/RoomMessages.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace protocol::rooms;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto message = DecodeFromClient(text)) {
        const std::string written = EncodeForServer(*message);
        const auto again = DecodeFromClient(written);
        if (!again || EncodeForServer(*again) != written) std::abort();
    }
    if (const auto message = DecodeFromServer(text)) {
        const std::string written = EncodeForClient(*message);
        const auto again = DecodeFromServer(written);
        if (!again || EncodeForClient(*again) != written) std::abort();
    }
    return 0;
}
