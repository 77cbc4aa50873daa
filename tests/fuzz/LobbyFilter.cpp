// A lobby filter as a client sends it with a random join, tried on a few rooms' properties.
#include "server/rooms/LobbyFilter.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const auto filter = server::LobbyFilter::Parse({reinterpret_cast<const char*>(data), size});
    if (!filter) return 0;
    using protocol::rooms::Properties;
    static const Properties kRooms[] = {
        {},
        {{"C0", 1}, {"C1", 0}, {"C2", 12}, {"C3", -5}, {"C4", 2147483647}},
        {{"C0", "1"}, {"C2", -2147483647 - 1}, {"ra", 2}},
    };
    for (const Properties& room : kRooms) filter->Accepts(room);
    return 0;
}
