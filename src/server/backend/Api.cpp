/*
 * Carries a request from its route to the database and its reply back. A route's handler runs only
 * after the game token has passed, and then hands its work to the database through one of the
 * `Answer` forms, directly or by way of `AsPlayer`. Claim, work and completion are separate
 * callbacks, so they pass results to each other through shared objects that live until the last
 * callback is gone.
 */
#include "server/backend/Api.h"

#include <algorithm>
#include <iterator>

#include "base/Files.h"
#include "server/Crypto.h"
#include "server/ServerOptions.h"
#include "server/http/Router.h"

namespace server {
namespace {

struct GameTokens {
    std::string liveGameToken;
    std::string testGameToken;
};
BOOST_DESCRIBE_STRUCT(GameTokens, (), (liveGameToken, testGameToken))

std::vector<std::string> AcceptedGameTokens(const ServerOptions& options) {
    // Tokens from the options replace the asset's pair rather than adding to it, and the asset is
    // then not read.
    if (!options.gameTokens.empty()) return options.gameTokens;
    const auto settings = base::FromJson<GameTokens>(base::ReadAsset("data/backend.json"));
    return {settings.liveGameToken, settings.testGameToken};
}

}  // namespace

Api::Api(const ServerOptions& options, Router& router, Database& database) : router(router), database(database) {
    for (const std::string& token : AcceptedGameTokens(options)) gameTokenHashes.push_back(Hash(token));
}

void Api::Answer(Work work, Respond respond) {
    Answer(Database::Claim{}, std::move(work), std::move(respond));
}

// The work fills `body` and the completion moves it out; on a failure `body` is ignored and the
// exception becomes the response.
void Api::Answer(Database::Claim claim, Work work, Respond respond) {
    const auto body = std::make_shared<std::string>();
    database.Run(
        std::move(claim), [body, work = std::move(work)](Sql& sql) { *body = work(sql); },
        [body, respond = std::move(respond)](std::exception_ptr failure) {
            respond(failure ? ErrorResponse(failure) : HttpResponse{std::move(*body)});
        });
}

void Api::AsPlayer(std::string token, PlayerWork work, Respond respond,
                   std::function<std::vector<std::string>(Sql&, const Caller&)> alsoClaims) {
    const auto caller = std::make_shared<Caller>();
    Answer(
        [caller, token = std::move(token), alsoClaims = std::move(alsoClaims)](Sql& sql) {
            *caller = RequireCaller(sql, token);
            // The claim resolves the token, so the work can read `*caller` without a second
            // lookup. The player's own id comes first, then what `alsoClaims` adds.
            std::vector claimed{caller->playerId};
            if (alsoClaims) std::ranges::move(alsoClaims(sql, *caller), std::back_inserter(claimed));
            return claimed;
        },
        [caller, work = std::move(work)](Sql& sql) { return work(sql, *caller); }, std::move(respond));
}

void Api::Authenticate(std::string token, std::function<void(std::optional<std::string>)> done) {
    const auto caller = std::make_shared<Caller>();
    database.Run([caller, token = std::move(token)](Sql& sql) { *caller = RequireCaller(sql, token); },
                 [caller, done = std::move(done)](std::exception_ptr failure) {
                     // Any failure gives no player, whether the token was refused or the database
                     // failed.
                     done(failure ? std::nullopt : std::optional(caller->playerId));
                 });
}

void Api::RequireGameToken(std::string_view token) const {
    if (std::ranges::count(gameTokenHashes, Hash(token)) == 0) {
        throw Refusal(protocol::ErrorCode::WrongGameToken, "The game token is missing or wrong");
    }
}

void Api::Add(std::string_view path, std::function<void(const HttpRequest&, Respond)> answer) {
    // The check comes before `answer`, which parses the body, so a wrong token is refused first.
    // The route keeps `this`, so the Api must outlive it.
    router.Post(path, [this, answer = std::move(answer)](const HttpRequest& request, Respond respond) {
        RequireGameToken(request.gameToken);
        answer(request, std::move(respond));
    });
}

}  // namespace server
