// Another client's player card, the member property that a room hands on.
#include "game/online/room/PlayerCard.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/Json.h"
#include "game/core/player/PlayerProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const auto card = game::online::ReadCard({reinterpret_cast<const char*>(data), size});
    if (card && !game::online::ReadCard(base::ToJson(*card))) std::abort();
    return 0;
}
