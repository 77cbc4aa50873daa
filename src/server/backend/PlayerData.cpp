#include "server/backend/PlayerData.h"

#include "protocol/BackendOperations.h"
#include "server/Clock.h"
#include "server/Context.h"
#include "server/Crypto.h"
#include "server/backend/Api.h"
#include "server/backend/Receipts.h"
#include "server/storage/Database.h"

namespace server {
namespace {

using protocol::ErrorCode;

constexpr size_t kMaxKeyBytes = 64;
constexpr size_t kMaxGrantsPerSave = 64;
// The game keeps its record under one key: under a kilobyte at first, it grows by two bytes with every online game, and
// no save can be larger than a request's body. These leave room for four of the largest, and keep one player from
// filling the disk.
constexpr std::int64_t kMaxKeysPerPlayer = 16;
constexpr std::int64_t kMaxBytesPerPlayer = 1 << 20;

const Database::SchemaVersion kVersion1 = {
    "CREATE TABLE player_data (player_id TEXT NOT NULL REFERENCES players, key TEXT NOT NULL, value BIGINT NOT NULL, "
    "created BIGINT NOT NULL, modified BIGINT NOT NULL, login_id TEXT NOT NULL, sequence BIGINT NOT NULL, "
    "attachment TEXT NOT NULL, PRIMARY KEY (player_id, key))",
};
// When a key was written, in microseconds, as a login's time is kept, so that a record saved in the same second as a
// login tells whether it came before it. One from before is taken as written at the end of its second.
const Database::SchemaVersion kVersion2 = {
    "ALTER TABLE player_data ADD COLUMN written BIGINT NOT NULL DEFAULT 0",
    "UPDATE player_data SET written = modified * 1000000 + 999999",
};

/// Each save that changes a key is one login's, with a sequence of its own, so the two tell one stored record from
/// every other. The version shows the login only as a hash.
std::string VersionOf(const std::string& loginId, std::int64_t sequence) {
    return fmt::format("{}.{}", sequence, Hash(loginId).substr(0, 32));
}

protocol::Attachment Get(Sql& sql, const Caller& caller, const protocol::GetAttachment& request) {
    RequireStoredText("key", request.key, kMaxKeyBytes);
    auto rows = sql.Rows<std::string, std::string, std::int64_t>(
        "SELECT attachment, login_id, sequence FROM player_data WHERE player_id = ? AND key = ?", caller.playerId,
        request.key);
    if (rows.empty()) throw Refusal(ErrorCode::NoRecord, "The player has no record");
    auto& [attachment, loginId, sequence] = rows.front();
    return {std::move(attachment), VersionOf(loginId, sequence)};
}

/// A key stored before DEL and the C1 controls were refused may still be replaced; only a new key is held to today's
/// rule, which Set applies once it knows.
void CheckSave(const protocol::SetPlayerData& save) {
    RequireStoredText("key", save.key, kMaxKeyBytes);
    if (save.sequence < 1) throw Refusal(ErrorCode::BadRequest, "sequence: expected at least 1");
    if (save.attachment.empty() || save.attachment.find('\0') != std::string::npos) {
        throw Refusal(ErrorCode::BadRequest, "attachment: expected a text without zero bytes");
    }
    if (save.grantedTransactions.size() > kMaxGrantsPerSave) {
        throw Refusal(ErrorCode::TooLarge, "grantedTransactions: too many entries");
    }
}

/// What one player keeps. A key's bytes count with its attachment's.
struct Holding {
    std::int64_t keys = 0;
    std::int64_t bytes = 0;
    /// Of the key being saved; 0 when it is new.
    std::int64_t bytesOfKey = 0;
};

/// Taken while the player's row is locked, which holds off every other save of this player until this one's
/// transaction ends, on whichever server: counts that did not see another server's rows still to be committed could
/// let each server's batch pass a cap. Its batch has claimed the player, and so locked the row as it started; an SQLite
/// transaction holds the file's only writer's lock from its start.
Holding Held(Sql& sql, const Caller& caller, const std::string& key) {
    const auto [keys, bytes, bytesOfKey] =
        sql.Rows<std::int64_t, std::int64_t, std::int64_t>(
               "SELECT COUNT(*), SUM(octet_length(key) + octet_length(attachment)), SUM(CASE WHEN key = ? "
               "THEN octet_length(key) + octet_length(attachment) END) FROM player_data WHERE player_id = ?",
               key, caller.playerId)
            .at(0);
    return {keys, bytes, bytesOfKey};
}

/// Neither count may end over its cap and above where it was: a player who holds more than the caps allow, as one
/// could before there were any, keeps it all and may still replace a key with no more bytes.
std::optional<std::string> OverCap(const Holding& before, const protocol::SetPlayerData& save) {
    const bool isNewKey = before.bytesOfKey == 0;
    const auto bytesOfSave = static_cast<std::int64_t>(save.key.size() + save.attachment.size());
    if (isNewKey && before.keys + 1 > kMaxKeysPerPlayer) {
        return fmt::format("A player may keep {} keys", kMaxKeysPerPlayer);
    }
    const std::int64_t bytes = before.bytes - before.bytesOfKey + bytesOfSave;
    if (bytesOfSave > before.bytesOfKey && bytes > kMaxBytesPerPlayer) {
        return fmt::format("A player may keep {} bytes", kMaxBytesPerPlayer);
    }
    return std::nullopt;
}

/// Whether the save may replace what is stored, which `Held` has locked. A key that the saving login wrote last holds
/// what that login saved before, and its later saves replace it in order. One that another login wrote is replaced only
/// by a save that started from it: one that names its version, or, from a game too old to name any, one whose login
/// began after it was written and so read it at the start. Both times are in microseconds: a record written in the
/// login's second, but after it, is one that the login never read.
bool StartsFromStored(Sql& sql, const Caller& caller, const protocol::SetPlayerData& save) {
    const auto stored = sql.Rows<std::string, std::int64_t, std::int64_t>(
        "SELECT login_id, sequence, written FROM player_data WHERE player_id = ? AND key = ?", caller.playerId,
        save.key);
    if (stored.empty()) return true;
    const auto& [loginId, sequence, written] = stored.front();
    if (loginId == caller.loginId) return true;
    return save.version ? *save.version == VersionOf(loginId, sequence) : written < caller.signedIn;
}

// A save that has been overtaken, or is sent twice, changes nothing and still succeeds: what it holds is on disk. One
// that started from a record that another device has since replaced is refused, and stores nothing.
protocol::Done Set(Sql& sql, const Caller& caller, const protocol::SetPlayerData& save) {
    CheckSave(save);
    const Holding before = Held(sql, caller, save.key);
    if (before.bytesOfKey == 0) RequireText("key", save.key, kMaxKeyBytes);
    if (!StartsFromStored(sql, caller, save)) {
        throw Refusal(ErrorCode::RecordChanged, "Another device has saved a newer record since this one was read");
    }
    const auto overCap = OverCap(before, save);
    const std::int64_t written = UnixMicroseconds();
    const std::int64_t now = written / 1000000;
    const auto changed = sql.Execute(
        "INSERT INTO player_data (player_id, key, value, created, modified, login_id, sequence, attachment, written) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (player_id, key) DO UPDATE SET "
        "value = excluded.value, modified = excluded.modified, login_id = excluded.login_id, "
        "sequence = excluded.sequence, attachment = excluded.attachment, written = excluded.written "
        "WHERE player_data.login_id <> excluded.login_id OR player_data.sequence < excluded.sequence",
        caller.playerId, save.key, save.value, now, now, caller.loginId, save.sequence, save.attachment, written);
    // Thrown after the write, which it undoes, since only the write tells a save that changes nothing.
    if (changed > 0 && overCap) throw Refusal(ErrorCode::StorageFull, *overCap);
    for (const std::string& transactionId : save.grantedTransactions) CloseReceipt(sql, caller, transactionId);
    return {};
}

}  // namespace

void ServePlayerData(const Context& context) {
    context.database.Migrate("player_data", {kVersion1, kVersion2});
    context.api.Reads<protocol::GetAttachment>(Get);
    context.api.SignedIn<protocol::SetPlayerData>(Set);
}

}  // namespace server
