#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"

// An operation is a record that is POSTed as JSON to its `kPath` and answered with its `Reply` or an Error.

namespace protocol {

inline constexpr std::string_view kVersionCollection = "VERSION";
inline constexpr std::string_view kConfigurationKey = "SERVERDATA";

struct Done {};
BOOST_DESCRIBE_STRUCT(Done, (), ())

struct Login {
    std::string token;
    std::string playerId;
    std::string socialId;
    std::string socialName;
};
BOOST_DESCRIBE_STRUCT(Login, (), (token, playerId, socialId, socialName))

struct PlayerDetails {
    std::string playerId;
    std::string displayName;
    std::string userName;
};
BOOST_DESCRIBE_STRUCT(PlayerDetails, (), (playerId, displayName, userName))

struct Attachment {
    std::string attachment;
    /// Of the player's own key: a save names it to say that it started from this record.
    std::optional<std::string> version;
};
BOOST_DESCRIBE_STRUCT(Attachment, (), (attachment, version))

struct Documents {
    std::vector<base::RawJson> documents;
};
BOOST_DESCRIBE_STRUCT(Documents, (), (documents))

struct VersionRecord {
    int currentVersion = 0;
    std::string storeVersion;
    float connectionTime = 0;
    int currentVersion_FCM = 0;
};
BOOST_DESCRIBE_STRUCT(VersionRecord, (), (currentVersion, storeVersion, connectionTime, currentVersion_FCM))

/// The three fields together name an account, so a different secret is a different guest.
struct DeviceCredentials {
    std::string deviceId;
    std::string platform;
    std::string secret;
};
BOOST_DESCRIBE_STRUCT(DeviceCredentials, (), (deviceId, platform, secret))

/// Creates the player when the credentials are new.
struct LoginWithDevice : DeviceCredentials {
    static constexpr std::string_view kPath = "/api/login/device";
    using Reply = Login;
};
BOOST_DESCRIBE_STRUCT(LoginWithDevice, (DeviceCredentials), ())

struct UnlinkDevice : DeviceCredentials {
    static constexpr std::string_view kPath = "/api/unlink/device";
    using Reply = Done;
};
BOOST_DESCRIBE_STRUCT(UnlinkDevice, (DeviceCredentials), ())

struct GetPlayerDetails {
    static constexpr std::string_view kPath = "/api/player/details";
    using Reply = PlayerDetails;
};
BOOST_DESCRIBE_STRUCT(GetPlayerDetails, (), ())

struct SetDisplayName {
    static constexpr std::string_view kPath = "/api/player/name";
    using Reply = PlayerDetails;
    std::string displayName;
};
BOOST_DESCRIBE_STRUCT(SetDisplayName, (), (displayName))

struct QueryCollection {
    static constexpr std::string_view kPath = "/api/collection";
    using Reply = Documents;
    std::string name;
};
BOOST_DESCRIBE_STRUCT(QueryCollection, (), (name))

struct GetCatalogueMetadata {
    static constexpr std::string_view kPath = "/api/catalogue";
    using Reply = Documents;
    std::string key;
};
BOOST_DESCRIBE_STRUCT(GetCatalogueMetadata, (), (key))

struct GetAttachment {
    static constexpr std::string_view kPath = "/api/data/get";
    using Reply = Attachment;
    std::string key;
};
BOOST_DESCRIBE_STRUCT(GetAttachment, (), (key))

struct SetPlayerData {
    static constexpr std::string_view kPath = "/api/data/set";
    using Reply = Done;
    std::string key;
    int value = 0;
    std::string attachment;
    /// Rises with every save of one login, so that a save which was held up cannot overwrite a later one.
    std::int64_t sequence = 0;
    /// The purchases whose goods this record holds. They are closed in the same transaction.
    std::vector<std::string> grantedTransactions;
    /// The version of the record that the login read, or empty when it found none. Older games send none.
    std::optional<std::string> version;
};
BOOST_DESCRIBE_STRUCT(SetPlayerData, (), (key, value, attachment, sequence, grantedTransactions, version))

struct RedeemReceipt {
    static constexpr std::string_view kPath = "/api/receipt/redeem";
    using Reply = Done;
    /// The store's receipt: a JSON text with a `TransactionID`.
    std::string receipt;
};
BOOST_DESCRIBE_STRUCT(RedeemReceipt, (), (receipt))

}  // namespace protocol
