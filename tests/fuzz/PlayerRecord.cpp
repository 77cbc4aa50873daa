// A player's record as the server hands it back, or a friend's: the record, its dates and its inventory text.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/Json.h"
#include "engine/Time.h"
#include "game/core/player/ZaridePlayerData.h"
#include "game/economy/inventory/InventoryText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    using game::core::ZaridePlayerData;
    const auto record = base::TryFromJson<ZaridePlayerData>({reinterpret_cast<const char*>(data), size});
    if (!record) return 0;
    const std::string written = base::ToJson(*record);
    const auto again = base::TryFromJson<ZaridePlayerData>(written);
    if (!again || base::ToJson(*again) != written) std::abort();
    engine::ParseDate(record->lastLoginDate);
    game::economy::InventoryText::Parse(record->inventoryData);
    return 0;
}
