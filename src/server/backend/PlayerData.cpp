#include "server/backend/PlayerData.h"

#include "protocol/BackendOperations.h"
#include "server/Clock.h"
#include "server/Context.h"
#include "server/backend/Api.h"
#include "server/backend/Receipts.h"
#include "server/storage/Database.h"

namespace server {
namespace {

using protocol::ErrorCode;

constexpr size_t kMaxKeyBytes = 64;
constexpr size_t kMaxGrantsPerSave = 64;

const Database::SchemaVersion kVersion1 = {
    "CREATE TABLE player_data (player_id TEXT NOT NULL REFERENCES players, key TEXT NOT NULL, value BIGINT NOT NULL, "
    "created BIGINT NOT NULL, modified BIGINT NOT NULL, login_id TEXT NOT NULL, sequence BIGINT NOT NULL, "
    "attachment TEXT NOT NULL, PRIMARY KEY (player_id, key))",
};

protocol::Attachment Get(Sql& sql, const Caller& caller, const protocol::GetAttachment& request) {
    RequireText("key", request.key, kMaxKeyBytes);
    auto attachment = sql.Value<std::string>("SELECT attachment FROM player_data WHERE player_id = ? AND key = ?",
                                             caller.playerId, request.key);
    if (!attachment) throw Refusal(ErrorCode::NoRecord, "The player has no record");
    return {std::move(*attachment)};
}

void CheckSave(const protocol::SetPlayerData& save) {
    RequireText("key", save.key, kMaxKeyBytes);
    if (save.sequence < 1) throw Refusal(ErrorCode::BadRequest, "sequence: expected at least 1");
    if (save.attachment.empty() || save.attachment.find('\0') != std::string::npos) {
        throw Refusal(ErrorCode::BadRequest, "attachment: expected a text without zero bytes");
    }
    if (save.grantedTransactions.size() > kMaxGrantsPerSave) {
        throw Refusal(ErrorCode::TooLarge, "grantedTransactions: too many entries");
    }
}

// A save that has been overtaken, or is sent twice, changes nothing and still succeeds: what it holds is on disk.
protocol::Done Set(Sql& sql, const Caller& caller, const protocol::SetPlayerData& save) {
    CheckSave(save);
    const std::int64_t now = UnixSeconds();
    sql.Execute(
        "INSERT INTO player_data VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (player_id, key) DO UPDATE SET "
        "value = excluded.value, modified = excluded.modified, login_id = excluded.login_id, "
        "sequence = excluded.sequence, attachment = excluded.attachment "
        "WHERE player_data.login_id <> excluded.login_id OR player_data.sequence < excluded.sequence",
        caller.playerId, save.key, save.value, now, now, caller.loginId, save.sequence, save.attachment);
    for (const std::string& transactionId : save.grantedTransactions) CloseReceipt(sql, caller, transactionId);
    return {};
}

}  // namespace

void ServePlayerData(const Context& context) {
    context.database.Migrate("player_data", {kVersion1});
    context.api.SignedIn<protocol::GetAttachment>(Get);
    context.api.SignedIn<protocol::SetPlayerData>(Set);
}

}  // namespace server
