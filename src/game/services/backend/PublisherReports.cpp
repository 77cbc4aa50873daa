/*
 * Builds the ordered name and value lists for the publisher's registration, login and payment
 * forms, and the query for the payment relay. The forms are joined from small sections, which read
 * the player's id, record and device at the moment of the call, so each form is a snapshot of that
 * moment. Nothing is sent or kept here; the caller gets the finished list. `DataManager` must
 * exist before any of them is built.
 */
#include "game/services/backend/PublisherReports.h"

#include "engine/services/Device.h"
#include "game/core/Utility.h"
#include "game/core/data/DataManager.h"
#include "game/services/store/ProductData.h"

namespace game::services {
namespace {

using core::CurrencyType;
using core::DataManager;
using Fields = engine::Http::Fields;
using fmt::to_string;

constexpr const char* kSource = "console";
constexpr const char* kCurrencyType = "USD";
constexpr const char* kMultiscreenType = "app";

// Appends the sections in the order given and merges nothing: a name that stood in two sections
// would appear twice. Moving a section in a call to this therefore changes the form that the
// publisher reads.
Fields Join(std::initializer_list<Fields> sections) {
    Fields fields;
    for (const Fields& section : sections) fields.insert(fields.end(), section.begin(), section.end());
    return fields;
}

Fields Heading(const char* logType, const PublisherSettings& publisher) {
    return {{"log_type", logType},
            {"game_id", to_string(publisher.Game_ID)},
            {"ver", Service<engine::Device>().ApplicationVersion()},
            {"op_id", publisher.Op_ID},
            {"opgame_id", publisher.Op_Game_ID},
            {"server_id", publisher.Server_ID}};
}

Fields DeviceFields() {
    return {{"client_ip", core::Utility::GetLocalIPAdderss()},
            {"device", Service<engine::Device>().UniqueIdentifier()}};
}

// One id serves as both account and role, so the two fields must stay equal.
Fields Account() {
    const std::string id = DataManager::Instance->VavaduZozududID;
    return {{"account", id}, {"role_id", id}, {"role_type", "1"}};
}

// A reference into the live record, not a copy. Use it at once, as the sections do, rather than
// keep it.
const core::ZaridePlayerData& Record() {
    return DataManager::Instance->zaridePlayerData;
}

Fields Role() {
    return {{"role_name", DataManager::Instance->playerData.playerName()},
            {"role_career", "0"},
            {"role_level", to_string(Record().xpLevel)},
            {"role_vip", "0"}};
}

Fields History() {
    return {{"role_regtime", Record().regTime}, {"role_paid", Record().isPaidUser ? "1" : "0"}};
}

// The balances at the time of the call. In a payment form they count the bought goods only if the
// record was changed before the form was built.
Fields Wallet() {
    return {{"diamond", to_string(Record().gems)}, {"blackdiamond", "0"}, {"money", to_string(Record().coins)}};
}

Fields Channel(const PublisherSettings& publisher) {
    return {{"channel_id", to_string(publisher.ChannelID)}, {"multiscreen_type", kMultiscreenType}};
}

// Any currency other than gems and coins is reported as "3", so a new kind of currency falls there
// unless it gets a case of its own.
const char* PayType(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::GEMS: return "1";
        case CurrencyType::COIN: return "2";
        default: return "3";
    }
}

Fields Payment(const std::string& orderId, const ProductData& product) {
    // `pay_diamond` counts gems only. A product of 500 gems gives `pay_type` 1 and `pay_diamond`
    // 500; one of 500 coins gives `pay_type` 2 and `pay_diamond` 0.
    const bool isGems = product.currencyType == CurrencyType::GEMS;
    return {{"pay_type", PayType(product.currencyType)},
            {"pay_orderid", orderId},
            {"pay_discount", "0"},
            {"pay_way", "0"},
            {"pay_itemid", product.productId},
            {"pay_money", to_string(product.defaultPrice)},
            {"pay_currency", kCurrencyType},
            {"pay_diamond", to_string(isGems ? product.value : 0)}};
}

}  // namespace

Fields RegistrationForm(const PublisherSettings& publisher) {
    const Fields origin{{"ad_id", "0"}, {"pt_account_regtime", ""}};
    return Join({Heading("RoleReg", publisher), DeviceFields(), Account(), origin, Channel(publisher)});
}

Fields LoginForm(const PublisherSettings& publisher) {
    const Fields guild{{"role_unionid", "0"}};
    const Fields progress{{"role_exp", "0"}, {"role_energy", "0"}};
    return Join({Heading("RoleLogin", publisher), DeviceFields(), Account(), Role(), guild, History(), progress,
                 Wallet(), Channel(publisher)});
}

// Unlike the other two forms, this one has no device section.
Fields PaymentForm(const PublisherSettings& publisher, const std::string& orderId, const ProductData& product) {
    return Join({Heading("PayRecharge", publisher), Account(), Role(), History(), Payment(orderId, product), Wallet(),
                 Channel(publisher)});
}

// The relay has field names of its own, such as `channelId` where the forms say `channel_id`, so
// the sections above can't be reused. `price` goes out exactly as the caller wrote it.
Fields PaymentRelayQuery(const PublisherSettings& publisher, const std::string& orderId, const std::string& productId,
                         const std::string& price) {
    // Whole seconds, rounded down: 1700000000.9 is sent as 1700000000.
    const auto now = std::chrono::floor<std::chrono::seconds>(engine::Time::UtcNow().time_since_epoch());
    return {{"account", DataManager::Instance->VavaduZozududID.Get()},
            {"game_id", to_string(publisher.Game_ID)},
            {"platform_id", to_string(publisher.Platform_ID)},
            {"source", kSource},
            {"server_id", publisher.Server_ID},
            {"order_id", orderId},
            {"product_id", productId},
            {"cooperator_oid", to_string(publisher.Cooperator_OID)},
            {"channelId", to_string(publisher.ChannelID)},
            {"money", price},
            {"currency", kCurrencyType},
            {"timeline", to_string(now.count())},
            {"bundle_id", publisher.packageName}};
}

}  // namespace game::services
