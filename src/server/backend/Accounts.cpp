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
static_assert(kTokenLifetime.count() == 2592000, "the schema's second version reckons with it");
/// A game logs in each time it starts and keeps its token only while it runs, so one install needs one at a time, and
/// a player with a few devices a few. A device loses its login only when the player's others have logged in this
/// often while it stayed open: it keeps its ten newest.
constexpr TokenTable kLoginTokens{
    .tenthNewest = "SELECT issued FROM login_tokens WHERE player_id = ? ORDER BY issued DESC LIMIT 1 OFFSET 9",
    .endOlder = "DELETE FROM login_tokens WHERE player_id = ? AND issued < ? AND token_hash <> ?"};

const Database::SchemaVersion kVersion1 = {
    "CREATE TABLE players (id TEXT PRIMARY KEY, display_name TEXT NOT NULL, created BIGINT NOT NULL)",
    "CREATE TABLE device_logins (credentials_hash TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES players)",
    "CREATE TABLE login_tokens (token_hash TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES players, "
    "expires BIGINT NOT NULL)",
    "CREATE INDEX login_tokens_by_expiry ON login_tokens (expires)",
};
// A login knows the social sign-in that gave it, if any, so that signing out ends it; and a player's logins are
// ordered by when they were given, in microseconds, so that only the newest are kept. Those from before take the time
// that their expiry tells. Every change to a player's row, and every removal of one, looks for the rows that refer to
// it, through these indexes.
const Database::SchemaVersion kVersion2 = {
    "CREATE INDEX device_logins_by_player ON device_logins (player_id)",
    "ALTER TABLE login_tokens ADD COLUMN sign_in TEXT",
    "ALTER TABLE login_tokens ADD COLUMN issued BIGINT NOT NULL DEFAULT 0",
    "UPDATE login_tokens SET issued = (expires - 2592000) * 1000000",
    "CREATE INDEX login_tokens_by_sign_in ON login_tokens (sign_in)",
    "CREATE INDEX login_tokens_by_player ON login_tokens (player_id, issued)",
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

constexpr std::string_view kNewDevice = "device:";

/// A known device's player, whose logins its login may end. An unknown device is claimed itself: another server's
/// batch that is creating its guest too holds its row, still to be committed, which this would wait for out of the
/// order that claims keep.
std::vector<std::string> DevicePlayer(Sql& sql, const protocol::LoginWithDevice& request) {
    const std::string credentialsHash = HashCredentials(request);
    auto playerId = FindDevicePlayer(sql, credentialsHash);
    return {playerId ? std::move(*playerId) : fmt::format("{}{}", kNewDevice, credentialsHash)};
}

std::string CreateDevicePlayer(Sql& sql, const std::string& credentialsHash) {
    std::string playerId = CreatePlayer(sql);
    if (sql.Execute("INSERT INTO device_logins VALUES (?, ?) ON CONFLICT DO NOTHING", credentialsHash, playerId) > 0) {
        return playerId;
    }
    // Another server on the same database has just created this guest.
    sql.Execute("DELETE FROM players WHERE id = ?", playerId);
    return FindDevicePlayer(sql, credentialsHash).value();
}

protocol::Login LoginWithDevice(Sql& sql, const protocol::LoginWithDevice& request,
                                const std::vector<std::string>& claimed) {
    const std::string playerId =
        claimed.front().starts_with(kNewDevice) ? CreateDevicePlayer(sql, HashCredentials(request)) : claimed.front();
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
    context.database.Migrate("accounts", {kVersion1, kVersion2});
    // The batch's players' rows, taken in the order of their ids, which every server shares.
    context.database.LockClaimsWith(
        "SELECT id FROM players WHERE id = ANY (string_to_array(?, ',')) ORDER BY id FOR NO KEY UPDATE");
    context.api.Open<protocol::LoginWithDevice>(LoginWithDevice, DevicePlayer);
    context.api.SignedIn<protocol::UnlinkDevice>(UnlinkDevice);
    context.api.Reads<protocol::GetPlayerDetails>(GetDetails);
    context.api.SignedIn<protocol::SetDisplayName>(SetDisplayName);
}

void KeepTenNewestTokens(Sql& sql, const TokenTable& table, const std::string& owner, const std::string& newest) {
    // The one just given is kept whatever the clocks of other servers on the same database say.
    if (const auto tenth = sql.Value<std::int64_t>(table.tenthNewest, owner)) {
        sql.Execute(table.endOlder, owner, *tenth, newest);
    }
}

std::string CreatePlayer(Sql& sql) {
    std::string playerId = RandomHex(kPlayerIdBytes);
    sql.Execute("INSERT INTO players VALUES (?, '', ?)", playerId, UnixSeconds());
    return playerId;
}

std::string IssueLoginToken(Sql& sql, const std::string& playerId, const std::string& signInHash) {
    std::string token = RandomHex(kTokenBytes);
    const std::string tokenHash = Hash(token);
    const std::int64_t now = UnixSeconds();
    const std::int64_t expires = now + kTokenLifetime.count();
    const std::int64_t issued = UnixMicroseconds();
    sql.Execute("DELETE FROM login_tokens WHERE expires <= ?", now);
    if (signInHash.empty()) {
        sql.Execute("INSERT INTO login_tokens (token_hash, player_id, expires, issued) VALUES (?, ?, ?, ?)", tokenHash,
                    playerId, expires, issued);
    } else {
        sql.Execute("INSERT INTO login_tokens (token_hash, player_id, expires, issued, sign_in) VALUES (?, ?, ?, ?, ?)",
                    tokenHash, playerId, expires, issued, signInHash);
    }
    KeepTenNewestTokens(sql, kLoginTokens, playerId, tokenHash);
    return token;
}

void EndLoginsOfSignIn(Sql& sql, const std::string& signInHash) {
    sql.Execute("DELETE FROM login_tokens WHERE sign_in = ?", signInHash);
}

Caller RequireCaller(Sql& sql, std::string_view token) {
    std::string tokenHash = Hash(token);
    auto logins = sql.Rows<std::string, std::int64_t>(
        "SELECT player_id, issued FROM login_tokens WHERE token_hash = ? AND expires > ?", tokenHash, UnixSeconds());
    if (logins.empty())
        throw Refusal(protocol::ErrorCode::NotSignedIn, "The login token is missing, unknown or expired");
    auto& [playerId, issued] = logins.front();
    return {std::move(playerId), std::move(tokenHash), issued};
}

}  // namespace server
