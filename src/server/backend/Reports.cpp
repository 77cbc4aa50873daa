#include "server/backend/Reports.h"

#include "server/AttemptLimiter.h"
#include "server/Clock.h"
#include "server/Context.h"
#include "server/ServerOptions.h"
#include "server/backend/Api.h"
#include "server/backend/ReportTrimmer.h"
#include "server/http/Router.h"
#include "server/storage/Database.h"

namespace server {
namespace {

constexpr size_t kMaxReportBytes = 4096;
// A fifth of all reports' burst is kept for quiet addresses: those that have lately sent no more than a player's logins
// and payments would, 10 at once and 10 a minute.
constexpr double kQuietPart = 1.0 / 5;
constexpr double kQuietBurst = 10;
constexpr double kQuietPerMinute = 10;
constexpr const char* kReportAccepted = R"({"status":"200","description":"Recorded"})";
constexpr const char* kRelayAccepted = R"({"status":0,"message":"Recorded"})";

const Database::SchemaVersion kVersion1 = {
    "CREATE TABLE reports (received BIGINT NOT NULL, kind TEXT NOT NULL, fields TEXT NOT NULL)",
};
// The oldest are found, and dropped, by it.
const Database::SchemaVersion kVersion2 = {
    "CREATE INDEX reports_by_age ON reports (received)",
};
// Each report names the address that sent it, so that the size bound takes first from those that hold the most; those
// kept from before count as one sender's, with no address.
const Database::SchemaVersion kVersion3 = {
    "ALTER TABLE reports ADD COLUMN address TEXT NOT NULL DEFAULT ''",
    "CREATE INDEX reports_by_sender ON reports (address, received)",
};

Api::Work Record(std::string kind, const Fields& fields, const char* reply, std::string address) {
    if (!fields.contains("account")) throw Refusal(protocol::ErrorCode::BadRequest, "account: is missing");
    std::string json = base::ToJson(fields);
    if (json.size() > kMaxReportBytes) throw Refusal(protocol::ErrorCode::TooLarge, "The report is too large");
    return [kind = std::move(kind), json = std::move(json), reply, address = std::move(address)](Sql& sql) {
        sql.Execute("INSERT INTO reports (received, kind, fields, address) VALUES (?, ?, ?, ?)", UnixSeconds(), kind,
                    json, address);
        return reply;
    };
}

}  // namespace

void ServeReports(const Context& context) {
    context.database.Migrate("reports", {kVersion1, kVersion2, kVersion3});
    Api& api = context.api;
    const ServerOptions& options = context.options;
    std::make_shared<ReportTrimmer>(
        context.io, context.database,
        ReportTrimmer::Bounds{options.reportsKeptFor, options.reportBytesKept, options.reportsCountedAfreshEvery})
        ->Start();
    const auto byAddress = std::make_shared<AttemptLimiter>(TokenBucket(options.reportsPerSecond, options.reportBurst));
    const auto quiet = std::make_shared<AttemptLimiter>(TokenBucket(kQuietPerMinute / 60, kQuietBurst));
    const auto all = std::make_shared<TokenBucket>(options.allReportsPerSecond, options.allReportsBurst);
    const double reserve = kQuietPart * options.allReportsBurst;
    // Only the game may report, no address faster than the options allow, and all of them together no faster either.
    // An address over its own share takes nothing from the others'. The others may all take the rest of the total,
    // but only quiet ones its reserve, so that a crowd of busy senders, each within its share, cannot keep the players
    // out. What the reserve lends, the total's rate pays back first. A report counts before it is read, so that a
    // flood of bad ones costs the senders as much as good ones.
    const auto admit = [&api, byAddress, quiet, all, reserve](auto read) {
        return [&api, byAddress, quiet, all, reserve, read](const HttpRequest& request, Respond respond) {
            api.RequireGameToken(request.gameToken);
            const auto now = std::chrono::steady_clock::now();
            const std::string address = AddressKey(request.peerAddress);
            if (!byAddress->TryAttempt(address, now) ||
                !all->TryTake(1, now, quiet->TryAttempt(address, now) ? 0 : reserve)) {
                throw Refusal(protocol::ErrorCode::TooManyAttempts, "Too many reports; try again later");
            }
            api.Answer(read(request, address), std::move(respond));
        };
    };
    for (const std::string kind : {"roleReg", "roleLogin", "rolePayRecharge"}) {
        context.router.Post("/game/" + kind, admit([kind](const HttpRequest& request, std::string address) {
                                return Record(kind, ParseForm(request.body), kReportAccepted, std::move(address));
                            }));
    }
    context.router.Get("/v1/recharge_relay", admit([](const HttpRequest& request, std::string address) {
                           return Record("recharge_relay", request.query, kRelayAccepted, std::move(address));
                       }));
}

}  // namespace server
