// A receipt as the store hands it over, and the receipts that the device keeps until their goods are saved. Kept
// receipts must be written back as text that reads the same, and every receipt must give its transaction or nothing.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "game/services/store/PurchaseDelivery.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    using game::services::KeptReceipt;
    using game::services::PurchaseDelivery;
    const std::string text(reinterpret_cast<const char*>(data), size);
    PurchaseDelivery::TransactionIdOf(text);
    const auto kept = base::TryFromJson<std::vector<KeptReceipt>>(text);
    if (!kept) return 0;
    const std::string written = base::ToJson(*kept);
    const auto again = base::TryFromJson<std::vector<KeptReceipt>>(written);
    if (!again || base::ToJson(*again) != written) std::abort();
    for (const KeptReceipt& receipt : *kept) PurchaseDelivery::TransactionIdOf(receipt.receipt);
    return 0;
}
