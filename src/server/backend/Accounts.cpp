#include "server/backend/Accounts.h"

#include "protocol/BackendOperations.h"
#include "server/Clock.h"
#include "server/Context.h"
#include "server/Crypto.h"
#include "server/backend/Api.h"
#include "server/storage/Database.h"

namespace server {
namespace {

constexpr size_t kPlayerIdBytes = 12;
constexpr size_t kTokenBytes = 32;
constexpr size_t kMaxDeviceIdBytes = 256;
constexpr size_t kMaxPlatformBytes = 64;
constexpr size_t kMaxSecretBytes = 256;
constexpr size_t kMaxNameBytes = 128;
constexpr std::chrono::seconds kTokenLifetime = std::chrono::days(30);

const Database::SchemaVersion kVersion1 = {
    "CREATE TABLE players (id TEXT PRIMARY KEY, display_name TEXT NOT NULL, created BIGINT NOT NULL)",
    "CREATE TABLE device_logins (credentials_hash TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES players)",
    "CREATE TABLE login_tokens (token_hash TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES players, "
    "expires BIGINT NOT NULL)",
    "CREATE INDEX login_tokens_by_expiry ON login_tokens (expires)",
};

std::string HashCredentials(const protocol::DeviceCredentials& credentials) {
    RequireText("deviceId", credentials.deviceId, kMaxDeviceIdBytes);
    RequireText("platform", credentials.platform, kMaxPlatformBytes);
    // An Apple user id comes without one.
    if (!credentials.secret.empty()) RequireText("secret", credentials.secret, kMaxSecretBytes);
    // Stored hashes depend on this form. With the lengths in it, no two sets of credentials give the same text.
    return Hash(fmt::format("{}:{}{}:{}{}", credentials.platform.size(), credentials.platform,
                            credentials.deviceId.size(), credentials.deviceId, credentials.secret));
}

std::optional<std::string> FindDevicePlayer(Sql& sql, const std::string& credentialsHash) {
    return sql.Value<std::string>("SELECT player_id FROM device_logins WHERE credentials_hash = ?", credentialsHash);
}

std::string FindOrCreateDevicePlayer(Sql& sql, const std::string& credentialsHash) {
    if (auto known = FindDevicePlayer(sql, credentialsHash)) return *known;
    std::string playerId = CreatePlayer(sql);
    if (sql.Execute("INSERT INTO device_logins VALUES (?, ?) ON CONFLICT DO NOTHING", credentialsHash, playerId) > 0) {
        return playerId;
    }
    // Another server on the same database has just created this guest.
    sql.Execute("DELETE FROM players WHERE id = ?", playerId);
    return FindDevicePlayer(sql, credentialsHash).value();
}

protocol::Login LoginWithDevice(Sql& sql, const protocol::LoginWithDevice& request) {
    const std::string playerId = FindOrCreateDevicePlayer(sql, HashCredentials(request));
    return {.token = IssueLoginToken(sql, playerId), .playerId = playerId};
}

protocol::Done UnlinkDevice(Sql& sql, const Caller& caller, const protocol::UnlinkDevice& request) {
    sql.Execute("DELETE FROM device_logins WHERE credentials_hash = ? AND player_id = ?", HashCredentials(request),
                caller.playerId);
    return {};
}

protocol::PlayerDetails GetDetails(Sql& sql, const Caller& caller, const protocol::GetPlayerDetails&) {
    const auto name = sql.Value<std::string>("SELECT display_name FROM players WHERE id = ?", caller.playerId);
    // Nobody chooses a user name here, so the id serves as one.
    return {.playerId = caller.playerId, .displayName = name.value(), .userName = caller.playerId};
}

protocol::PlayerDetails SetDisplayName(Sql& sql, const Caller& caller, const protocol::SetDisplayName& request) {
    RequireName("displayName", request.displayName, kMaxNameBytes);
    sql.Execute("UPDATE players SET display_name = ? WHERE id = ?", request.displayName, caller.playerId);
    return GetDetails(sql, caller, {});
}

}  // namespace

void ServeAccounts(const Context& context) {
    context.database.Migrate("accounts", {kVersion1});
    context.api.Open<protocol::LoginWithDevice>(LoginWithDevice);
    context.api.SignedIn<protocol::UnlinkDevice>(UnlinkDevice);
    context.api.SignedIn<protocol::GetPlayerDetails>(GetDetails);
    context.api.SignedIn<protocol::SetDisplayName>(SetDisplayName);
}

std::string CreatePlayer(Sql& sql) {
    std::string playerId = RandomHex(kPlayerIdBytes);
    sql.Execute("INSERT INTO players VALUES (?, '', ?)", playerId, UnixSeconds());
    return playerId;
}

std::string IssueLoginToken(Sql& sql, const std::string& playerId) {
    std::string token = RandomHex(kTokenBytes);
    const std::int64_t now = UnixSeconds();
    sql.Execute("DELETE FROM login_tokens WHERE expires <= ?", now);
    sql.Execute("INSERT INTO login_tokens VALUES (?, ?, ?)", Hash(token), playerId, now + kTokenLifetime.count());
    return token;
}

Caller RequireCaller(Sql& sql, std::string_view token) {
    std::string tokenHash = Hash(token);
    auto logins = sql.Rows<std::string, std::int64_t>(
        "SELECT player_id, expires FROM login_tokens WHERE token_hash = ? AND expires > ?", tokenHash, UnixSeconds());
    if (logins.empty())
        throw Refusal(protocol::ErrorCode::NotSignedIn, "The login token is missing, unknown or expired");
    auto& [playerId, expires] = logins.front();
    return {std::move(playerId), std::move(tokenHash), expires - kTokenLifetime.count()};
}

}  // namespace server
