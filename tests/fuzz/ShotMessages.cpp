// What the seat on turn streams to the other clients: aiming, placing and the shot itself. The first byte picks the
// message. A sound one must keep its bits through being written and read again, for every client strikes from them.
#include "game/online/seats/ShotMessages.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/Json.h"

namespace {

template <class Message>
void ReadMessage(std::string_view text) {
    const auto message = base::TryFromJson<Message>(text);
    if (!message || !game::online::IsSound(*message)) return;
    const std::string written = base::ToJson(*message);
    const auto again = base::TryFromJson<Message>(written);
    if (!again || !game::online::IsSound(*again) || base::ToJson(*again) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
        case 0: return ReadMessage<game::online::TrajectoryAimData>(text), 0;
        case 1: return ReadMessage<game::online::TrajectoryPlaceData>(text), 0;
        default: return ReadMessage<game::online::TrajectoryData>(text), 0;
    }
}
