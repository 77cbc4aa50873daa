/*
 * Starts attribution with the keys from the telemetry settings and sends its events. Each logging
 * method builds its parameters as text and hands them to `Send`, the one place that tests for an
 * instance.
 */
#include "game/services/telemetry/AppsFlyerManager.h"

#include "engine/services/Telemetry.h"
#include "game/core/Utility.h"
#include "game/core/data/DataManager.h"
#include "game/services/store/ProductData.h"
#include "game/services/telemetry/TelemetrySettings.h"

namespace game::services {
namespace {

using engine::Telemetry;

void Send(std::string_view event, const Telemetry::Parameters& values) {
    if (AppsFlyerManager::Instance) Service<Telemetry>().LogEvent(Telemetry::Channel::Attribution, event, values);
}

}  // namespace

void AppsFlyerManager::Start() {
    const auto settings = core::Utility::LoadSettings<TelemetrySettings>("telemetry");
    Service<Telemetry>().StartAttribution(settings.attributionDeveloperKey, settings.applicationId);
}

void AppsFlyerManager::LogRegisterEvent() {
    // Read before `Send` tests anything, so the data manager must exist by now.
    const std::string account = core::DataManager::Instance->VavaduZozududID;
    Send("ad_createrole", {{"ad_id", ""}, {"account", account}, {"GUID", ""}, {"InstallType", ""}, {"IsNew", "1"}});
}

void AppsFlyerManager::LogLoginEvent() {
    Send("ad_login", {});
}

void AppsFlyerManager::LogLevelUpEvent(int level) {
    Send("ad_levelup", {{"ad_level", std::to_string(level)}});
}

void AppsFlyerManager::LogIAPEvent(const ProductData& productData, const std::string& orderId) {
    // `defaultPrice` is in US dollars, hence the fixed currency below. A product at 4.99 sends
    // "4.99" as both price and revenue; `fmt::to_string` writes the shortest text that gives the
    // float back, without trailing zeros.
    const std::string price = fmt::to_string(productData.defaultPrice);
    Send("af_purchase", {{"af_price", price},
                         {"af_revenue", price},
                         {"af_content_type", base::EnumName(productData.currencyType)},
                         {"af_content_id", productData.productId},
                         {"af_currency", "USD"},
                         {"af_order_id", orderId}});
}

}  // namespace game::services
