#include "server/backend/Reports.h"

#include "server/AttemptLimiter.h"
#include "server/Clock.h"
#include "server/Context.h"
#include "server/ServerOptions.h"
#include "server/backend/Api.h"
#include "server/http/Router.h"
#include "server/storage/Database.h"

namespace server {
namespace {

constexpr size_t kMaxReportBytes = 4096;
constexpr const char* kReportAccepted = R"({"status":"200","description":"Recorded"})";
constexpr const char* kRelayAccepted = R"({"status":0,"message":"Recorded"})";

const Database::SchemaVersion kVersion1 = {
    "CREATE TABLE reports (received BIGINT NOT NULL, kind TEXT NOT NULL, fields TEXT NOT NULL)",
};

Api::Work Record(std::string kind, const Fields& fields, const char* reply) {
    if (!fields.contains("account")) throw Refusal(protocol::ErrorCode::BadRequest, "account: is missing");
    std::string json = base::ToJson(fields);
    if (json.size() > kMaxReportBytes) throw Refusal(protocol::ErrorCode::TooLarge, "The report is too large");
    return [kind = std::move(kind), json = std::move(json), reply](Sql& sql) {
        sql.Execute("INSERT INTO reports VALUES (?, ?, ?)", UnixSeconds(), kind, json);
        return reply;
    };
}

}  // namespace

void ServeReports(const Context& context) {
    context.database.Migrate("reports", {kVersion1});
    Api& api = context.api;
    const auto byAddress =
        std::make_shared<AttemptLimiter>(TokenBucket(context.options.reportsPerSecond, context.options.reportBurst));
    const auto all =
        std::make_shared<TokenBucket>(context.options.allReportsPerSecond, context.options.allReportsBurst);
    // Only the game may report, no address faster than the options allow, and all of them together no faster either.
    // An address over its own share takes nothing from the others'. A report counts before it is read, so that a
    // flood of bad ones costs the senders as much as good ones.
    const auto admit = [&api, byAddress, all](auto read) {
        return [&api, byAddress, all, read](const HttpRequest& request, Respond respond) {
            api.RequireGameToken(request.gameToken);
            const auto now = std::chrono::steady_clock::now();
            if (!byAddress->TryAttempt(AddressKey(request.peerAddress), now) || !all->TryTake(1, now)) {
                throw Refusal(protocol::ErrorCode::TooManyAttempts, "Too many reports; try again later");
            }
            api.Answer(read(request), std::move(respond));
        };
    };
    for (const std::string kind : {"roleReg", "roleLogin", "rolePayRecharge"}) {
        context.router.Post("/game/" + kind, admit([kind](const HttpRequest& request) {
                                return Record(kind, ParseForm(request.body), kReportAccepted);
                            }));
    }
    context.router.Get("/v1/recharge_relay", admit([](const HttpRequest& request) {
                           return Record("recharge_relay", request.query, kRelayAccepted);
                       }));
}

}  // namespace server
