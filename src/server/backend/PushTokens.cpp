/*
 * Keeps one row for each pair of player and device, with the device id and the push token stored
 * as hashes. Both routes go through ForPlayer, which parses the form, then hands the change to the
 * Api with the bearer token. The change runs with the caller's identity, and its Outcome is
 * wrapped in a Reply whose data stays empty. Refusals leave as exceptions.
 */
#include "server/backend/PushTokens.h"

#include "server/Context.h"
#include "server/Crypto.h"
#include "server/backend/Api.h"
#include "server/http/Router.h"
#include "server/social/SocialGraph.h"
#include "server/storage/Database.h"

namespace server {
namespace {

constexpr size_t kMaxFieldBytes = 512;

const Database::SchemaVersion kVersion1 = {
    "CREATE TABLE push_tokens (player_id TEXT NOT NULL REFERENCES players, device_hash TEXT NOT NULL, "
    "social_id TEXT NOT NULL, token_hash TEXT NOT NULL, PRIMARY KEY (player_id, device_hash))",
};

struct Outcome {
    bool status = false;
    std::string message;
};
BOOST_DESCRIBE_STRUCT(Outcome, (), (status, message))

struct Reply {
    Outcome response;
    std::string data;
};
BOOST_DESCRIBE_STRUCT(Reply, (), (response, data))

const std::string& Required(Fields& form, const std::string& name) {
    // Looking up a missing field adds it as empty text, so it meets the same check as one that was
    // sent. The result refers into the form, which must outlive it.
    RequireText(name, form[name], kMaxFieldBytes);
    return form[name];
}

/// The social id is the one that the signed-in player's account is linked to, and the form must name that one.
Outcome SetToken(Sql& sql, const Caller& caller, Fields form) {
    const std::string& named = Required(form, "facebookId");
    const auto account = FindAccountOfPlayer(sql, caller.playerId);
    if (!account || account->id != named) {
        throw Refusal(protocol::ErrorCode::Forbidden, "A push token goes only with one's own social account");
    }
    // A device that registers again keeps its one row and gets the new token and social id.
    sql.Execute(
        "INSERT INTO push_tokens VALUES (?, ?, ?, ?) ON CONFLICT (player_id, device_hash) DO UPDATE SET "
        "social_id = excluded.social_id, token_hash = excluded.token_hash",
        caller.playerId, Hash(Required(form, "deviceId")), account->id, Hash(Required(form, "firebaseToken")));
    return {true, "Token set"};
}

Outcome RemoveToken(Sql& sql, const Caller& caller, Fields form) {
    // Removes the player's tokens on every device under that social id. When none match, the
    // answer is the same.
    sql.Execute("DELETE FROM push_tokens WHERE player_id = ? AND social_id = ?", caller.playerId,
                Required(form, "facebookId"));
    return {true, "Token removed"};
}

Router::Handler ForPlayer(Api& api, Outcome (*change)(Sql&, const Caller&, Fields)) {
    return [&api, change](const HttpRequest& request, Respond respond) {
        // The work owns the parsed form and needs nothing of the request later.
        const auto work = [change, form = ParseForm(request.body)](Sql& sql, const Caller& caller) {
            return base::ToJson(Reply{.response = change(sql, caller, form)});
        };
        api.AsPlayer(request.bearerToken, work, std::move(respond));
    };
}

}  // namespace

void ServePushTokens(const Context& context) {
    context.database.Migrate("push_tokens", {kVersion1});
    context.router.Post("/notification/setToken", ForPlayer(context.api, SetToken));
    context.router.Post("/notification/removeToken", ForPlayer(context.api, RemoveToken));
}

}  // namespace server
