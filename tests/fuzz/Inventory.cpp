// The inventory text of a stored record. What is read must be written back as text that reads the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/economy/inventory/InventoryText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    using game::economy::InventoryText;
    const auto inventory = InventoryText::Parse({reinterpret_cast<const char*>(data), size});
    if (!inventory) return 0;
    const std::string written = inventory->Format();
    const auto again = InventoryText::Parse(written);
    if (!again || again->Format() != written) std::abort();
    return 0;
}
