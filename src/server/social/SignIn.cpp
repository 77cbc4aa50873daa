#include "server/social/SignIn.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>
#include <sodium.h>

#include "protocol/SocialIds.h"
#include "protocol/SocialOperations.h"
#include "server/AttemptLimiter.h"
#include "server/Clock.h"
#include "server/Context.h"
#include "server/Crypto.h"
#include "server/backend/Accounts.h"
#include "server/backend/Api.h"
#include "server/http/Router.h"
#include "server/social/SocialGraph.h"
#include "server/storage/Database.h"

namespace server {
namespace {

using protocol::ErrorCode;
using namespace std::chrono_literals;

constexpr size_t kTokenBytes = 32;
constexpr int kMaxWaitingHashes = 64;

/// Argon2id. The result holds its salt and parameters; it is empty when memory has run out.
std::string HashPassword(const std::string& password) {
    char hash[crypto_pwhash_STRBYTES];
    const int failed = crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                         crypto_pwhash_MEMLIMIT_INTERACTIVE);
    return failed ? "" : hash;
}

bool IsPassword(const std::string& password, const std::string& hash) {
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string NewSocialId() {
    std::string id(1, static_cast<char>('1' + randombytes_uniform(9)));
    while (id.size() < protocol::kSocialIdLength) id += static_cast<char>('0' + randombytes_uniform(10));
    return id;
}

void CreateAccount(Sql& sql, const std::string& name, const std::string& passwordHash) {
    if (passwordHash.empty()) throw std::runtime_error("Not enough memory to hash a password");
    const auto added =
        sql.Execute("INSERT INTO social_accounts VALUES (?, ?, ?, ?, 0, ?) ON CONFLICT (name_key) DO NOTHING",
                    NewSocialId(), name, NameKey(name), passwordHash, UnixSeconds());
    if (added == 0) throw Refusal(ErrorCode::NameTaken, "That name is taken");
}

protocol::SocialLogin IssueAccessToken(Sql& sql, const protocol::SocialSignIn& request) {
    const auto [id, name] = sql.Rows<std::string, std::string>(
                                   "SELECT id, name FROM social_accounts WHERE name_key = ?", NameKey(request.name))
                                .at(0);
    const std::string token = RandomHex(kTokenBytes);
    sql.Execute("UPDATE social_accounts SET allows_friends = ? WHERE id = ?", int{request.allowsFriends}, id);
    sql.Execute("INSERT INTO social_tokens VALUES (?, ?, ?)", Hash(token), id, UnixSeconds());
    return {token, id, name, request.allowsFriends};
}

/// A sign-in takes three steps: read the stored hash, run Argon2, write. Argon2 is slow on purpose, so it gets a thread
/// of its own and holds up neither the matches nor the saves.
class SignInDesk {
public:
    explicit SignInDesk(const Context& context) : context(context) {
        if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
    }

    void Begin(const HttpRequest& http, Respond respond) {
        context.api.RequireGameToken(http.gameToken);
        const auto attempt =
            std::make_shared<Attempt>(Attempt{base::FromJson<protocol::SocialSignIn>(http.body), std::move(respond)});
        const auto& request = attempt->request;
        const bool isName = request.createsAccount ? protocol::IsValidSocialName(request.name)
                                                   : protocol::CanBeSocialName(request.name);
        if (!isName || !protocol::IsValidSocialPassword(request.password)) {
            throw Refusal(ErrorCode::BadRequest, "The name or the password is too short, too long or not allowed");
        }
        // Counted before the outcome is known, or guesses sent side by side would all get through.
        const auto now = std::chrono::steady_clock::now();
        if (waiting >= kMaxWaitingHashes || !byAddress.TryAttempt(AddressKey(http.peerAddress), now) ||
            (!request.createsAccount && !byName.TryAttempt(NameKey(request.name), now))) {
            throw Refusal(ErrorCode::TooManyAttempts, "Too many attempts; try again in a minute");
        }
        ReadStoredHash(attempt);
    }

private:
    struct Attempt {
        protocol::SocialSignIn request;
        Respond respond;
        std::string hash;
        bool isAccepted = false;
    };

    void ReadStoredHash(const std::shared_ptr<Attempt>& attempt) {
        ++waiting;
        context.database.Run(
            [attempt](Sql& sql) {
                attempt->hash = sql.Value<std::string>("SELECT password_hash FROM social_accounts WHERE name_key = ?",
                                                       NameKey(attempt->request.name))
                                    .value_or("");
            },
            [this, attempt](std::exception_ptr failure) {
                if (!failure) return RunArgon2(attempt);
                --waiting;
                attempt->respond(ErrorResponse(failure));
            });
    }

    void RunArgon2(std::shared_ptr<Attempt> attempt) {
        boost::asio::post(hasher, [this, attempt = std::move(attempt)]() mutable {
            const auto& request = attempt->request;
            if (request.createsAccount) attempt->hash = HashPassword(request.password);
            attempt->isAccepted = request.createsAccount || IsPassword(request.password, attempt->hash);
            boost::asio::post(context.io, [this, attempt = std::move(attempt)] { Finish(*attempt); });
        });
    }

    void Finish(Attempt& attempt) {
        --waiting;
        if (!attempt.isAccepted)
            return attempt.respond(ErrorResponse(ErrorCode::BadCredentials, "Wrong name or password"));
        if (!attempt.request.createsAccount) byName.Forgive(NameKey(attempt.request.name));
        context.api.Answer(
            [request = attempt.request, hash = attempt.hash](Sql& sql) {
                if (request.createsAccount) CreateAccount(sql, request.name, hash);
                return base::ToJson(IssueAccessToken(sql, request));
            },
            std::move(attempt.respond));
    }

    const Context context;
    AttemptLimiter byName{5, 60s};
    AttemptLimiter byAddress{30, 2s};
    int waiting = 0;
    boost::asio::thread_pool hasher{1};
};

protocol::Done SignOut(Sql& sql, const protocol::SocialSignOut& request) {
    const std::string tokenHash = Hash(request.accessToken);
    sql.Execute("DELETE FROM social_tokens WHERE token_hash = ?", tokenHash);
    EndLoginsOfSignIn(sql, tokenHash);
    return {};
}

protocol::Done AllowFriends(Sql& sql, const protocol::AllowFriends& request) {
    sql.Execute("UPDATE social_accounts SET allows_friends = 1 WHERE id = ?",
                RequireAccount(sql, request.accessToken).id);
    return {};
}

}  // namespace

void ServeSignIn(const Context& context) {
    context.router.Post(protocol::SocialSignIn::kPath,
                        std::bind_front(&SignInDesk::Begin, std::make_shared<SignInDesk>(context)));
    context.api.Open<protocol::SocialSignOut>(SignOut);
    context.api.Open<protocol::AllowFriends>(AllowFriends);
}

}  // namespace server
