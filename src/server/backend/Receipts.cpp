#include "server/backend/Receipts.h"

#include "protocol/BackendOperations.h"
#include "server/Clock.h"
#include "server/Context.h"
#include "server/Crypto.h"
#include "server/backend/Api.h"
#include "server/storage/Database.h"

namespace server {
namespace {

using protocol::ErrorCode;

constexpr size_t kMaxTransactionIdBytes = 128;

const Database::SchemaVersion kVersion1 = {
    "CREATE TABLE receipts (transaction_id TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES players, "
    "redeemed BIGINT NOT NULL, is_granted BIGINT NOT NULL)",
};
// Every change to a player's row, and every removal of one, looks for the rows that refer to it.
const Database::SchemaVersion kVersion2 = {"CREATE INDEX receipts_by_player ON receipts (player_id)"};

struct Receipt {
    std::string TransactionID;
};
BOOST_DESCRIBE_STRUCT(Receipt, (), (TransactionID))

std::string TransactionIdOf(const protocol::RedeemReceipt& request) {
    std::string id = base::FromJson<Receipt>(request.receipt).TransactionID;
    RequireText("TransactionID", id, kMaxTransactionIdBytes);
    return id;
}

/// The receipt as well as its player: another player's batch on another server that is redeeming the same one holds
/// its row, still to be committed, which this would wait for out of the order that claims keep.
std::vector<std::string> ReceiptClaimed(Sql&, const Caller&, const protocol::RedeemReceipt& request) {
    return {"receipt:" + Hash(TransactionIdOf(request))};
}

protocol::Done Redeem(Sql& sql, const Caller& caller, const protocol::RedeemReceipt& request) {
    const std::string id = TransactionIdOf(request);
    sql.Execute("INSERT INTO receipts VALUES (?, ?, ?, 0) ON CONFLICT DO NOTHING", id, caller.playerId, UnixSeconds());
    const auto [owner, isGranted] =
        sql.Rows<std::string, bool>("SELECT player_id, is_granted FROM receipts WHERE transaction_id = ?", id).at(0);
    if (owner != caller.playerId) throw Refusal(ErrorCode::ReceiptOfAnotherPlayer, "The receipt is another player's");
    if (isGranted) throw Refusal(ErrorCode::ReceiptAlreadyGranted, "The purchase has been delivered");
    return {};
}

}  // namespace

void ServeReceipts(const Context& context) {
    context.database.Migrate("receipts", {kVersion1, kVersion2});
    context.api.SignedIn<protocol::RedeemReceipt>(Redeem, ReceiptClaimed);
}

void CloseReceipt(Sql& sql, const Caller& caller, const std::string& transactionId) {
    RequireText("grantedTransactions", transactionId, kMaxTransactionIdBytes);
    sql.Execute("UPDATE receipts SET is_granted = 1 WHERE transaction_id = ? AND player_id = ?", transactionId,
                caller.playerId);
}

}  // namespace server
