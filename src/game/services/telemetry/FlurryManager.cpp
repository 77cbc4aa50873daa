/*
 * Starts analytics with the key from the telemetry settings, then passes named events and payments
 * on to the telemetry service. Both logging methods drop what they are given while there is no
 * instance.
 */
#include "game/services/telemetry/FlurryManager.h"

#include "engine/services/Telemetry.h"
#include "game/core/Utility.h"
#include "game/services/store/ProductData.h"
#include "game/services/telemetry/TelemetrySettings.h"

namespace game::services {

using engine::Telemetry;

void FlurryManager::Start() {
    Service<Telemetry>().StartAnalytics(core::Utility::LoadSettings<TelemetrySettings>("telemetry").flurryAPIKey);
}

void FlurryManager::LogEvent(std::string_view eventName, const std::vector<EventParameter>& parameters) {
    if (!Instance) return;
    Telemetry::Parameters texts;
    for (const auto& [key, text] : parameters) texts.emplace_back(key, text);
    Service<Telemetry>().LogEvent(Telemetry::Channel::Analytics, eventName, texts);
}

// The quantity is the coins or gems granted, not the number of packs, while the price is that of
// the whole pack: 500 gems at 4.99 go out as quantity 500, price 4.99.
void FlurryManager::LogIAPEvent(const ProductData& productData, const std::string& transactionId) {
    if (!Instance) return;
    Service<Telemetry>().LogPayment({.productName = base::EnumName(productData.productType),
                                     .productId = productData.productId,
                                     .quantity = productData.value,
                                     .price = productData.defaultPrice,
                                     .currency = "USD",
                                     .transactionId = transactionId});
}

}  // namespace game::services
