#pragma once

#include <string>

namespace server {

class Sql;
struct Caller;
struct Context;

/// Gives each store transaction to one player, who may redeem it again until its goods have been saved.
void ServeReceipts(const Context& context);

/// Notes that the caller's record now holds the goods. Does nothing for a transaction that is not the caller's.
void CloseReceipt(Sql& sql, const Caller& caller, const std::string& transactionId);

}  // namespace server
