#include "server/social/SignIn.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <thread>
#include <unordered_map>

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
#include "server/ServerOptions.h"
#include "server/backend/Accounts.h"
#include "server/backend/Api.h"
#include "server/http/Router.h"
#include "server/social/PasswordHashing.h"
#include "server/social/SocialGraph.h"
#include "server/storage/Database.h"

namespace server {
namespace {

using protocol::ErrorCode;
using namespace std::chrono_literals;

constexpr size_t kTokenBytes = 32;
/// Attempts that have been let in and wait for a hashing thread, from all addresses together. They are shared out by
/// address: one that asks seldom always finds a place, and goes ahead of those that always have some waiting.
constexpr size_t kMaxWaitingHashes = 64;
/// Beyond those, an address that has nothing waiting still finds a place while fewer than this many addresses wait, so
/// that a crowd of addresses holding one attempt each keeps nobody out; each waits a round the longer. Once this many
/// wait, it takes the place of the one that has asked the most lately, if that one has asked more.
constexpr size_t kMostWaitingAddresses = 256;
/// Attempts taken into service beyond the hashing threads, whose stored hashes are read meanwhile.
constexpr unsigned kReadAhead = 2;
/// An address not served for this long counts as one that has never asked.
constexpr std::chrono::minutes kServedRemembered{1};
/// Argon2 takes 64 MiB and a core while it runs; the matches and the saves come first.
constexpr unsigned kMostHashingThreads = 4;
/// An account keeps the ten newest access tokens: one a device, and a few devices a player.
constexpr TokenTable kSocialTokens{
    .tenthNewest = "SELECT issued FROM social_tokens WHERE social_id = ? ORDER BY issued DESC LIMIT 1 OFFSET 9",
    .endOlder = "DELETE FROM social_tokens WHERE social_id = ? AND issued < ? AND token_hash <> ?"};

/// A quarter of the cores, so that a crowd signing in leaves the rest to the network and the database. Those who ask
/// seldom are served first whatever the crowd sends, so more threads would only let the crowd in faster.
unsigned HashingThreads(unsigned asked) {
    return asked > 0 ? asked : std::clamp(std::thread::hardware_concurrency() / 4, 1u, kMostHashingThreads);
}

std::string NewSocialId() {
    std::string id(1, static_cast<char>('1' + randombytes_uniform(9)));
    while (id.size() < protocol::kSocialIdLength) id += static_cast<char>('0' + randombytes_uniform(10));
    return id;
}

/// An account's row, which a sign-in writes (or inserts, under a name that another server's batch may be inserting
/// too) and allowing friends changes. Claimed by its name, so that batches of two servers take it in one order.
std::string AccountKey(const std::string& name) {
    return "social-account:" + Hash(NameKey(name));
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
    const std::string tokenHash = Hash(token);
    const std::int64_t now = UnixSeconds();
    const std::int64_t issued = UnixMicroseconds();
    sql.Execute("UPDATE social_accounts SET allows_friends = ? WHERE id = ?", int{request.allowsFriends}, id);
    sql.Execute("DELETE FROM social_tokens WHERE used <= ?", now - kSocialTokenUnusedFor.count());
    sql.Execute("INSERT INTO social_tokens (token_hash, social_id, created, issued, used) VALUES (?, ?, ?, ?, ?)",
                tokenHash, id, now, issued, now);
    KeepTenNewestTokens(sql, kSocialTokens, id, tokenHash);
    return {token, id, name, request.allowsFriends};
}

/// A sign-in takes three steps: read the stored hash, run Argon2, write. Argon2 is slow on purpose, so it runs on
/// threads of its own and holds up neither the matches nor the saves; the attempts that wait for them are taken by
/// address, the one that has asked least lately first, so that no crowd can keep another address out.
class SignInDesk {
public:
    explicit SignInDesk(const Context& context)
        : context(context), hashingThreads(HashingThreads(context.options.signInThreads)) {}

    void Begin(const HttpRequest& http, Respond respond) {
        context.api.RequireGameToken(http.gameToken);
        const auto attempt = std::make_shared<Attempt>(
            Attempt{.request = base::FromJson<protocol::SocialSignIn>(http.body), .respond = std::move(respond)});
        const auto& request = attempt->request;
        const bool isName = request.createsAccount ? protocol::IsValidSocialName(request.name)
                                                   : protocol::CanBeSocialName(request.name);
        if (!isName || !protocol::IsValidSocialPassword(request.password)) {
            throw Refusal(ErrorCode::BadRequest, "The name or the password is too short, too long or not allowed");
        }
        attempt->address = AddressKey(http.peerAddress);
        // Counted before the outcome is known, or guesses sent side by side would all get through.
        const auto now = std::chrono::steady_clock::now();
        asked.TryAttempt(attempt->address, now);
        if (!byAddress.TryAttempt(attempt->address, now) || (!request.createsAccount && !TryName(*attempt, now))) {
            throw Refusal(ErrorCode::TooManyAttempts, "Too many attempts; try again in a minute");
        }
        if (!FindPlace(*attempt)) {
            GiveBack(*attempt);
            throw Refusal(ErrorCode::Busy, "The server is busy; try again shortly");
        }
        auto& queue = waitingByAddress[attempt->address];
        if (queue.empty()) turns.push_back(attempt->address);
        queue.push_back(attempt);
        ++waiting;
        ServeNext();
    }

private:
    struct Attempt {
        protocol::SocialSignIn request;
        Respond respond;
        std::string address;
        /// What it took of the name's allowances.
        std::string nameAtAddress;
        bool tookFromName = false;
        bool isAnswered = false;
        std::string hash;
        bool isAccepted = false;
    };

    /// Wrong passwords count for each name at each address. One that has not failed lately at this name is let in
    /// whatever others have sent, so that a stranger's guesses never keep the owner out. One that has failed draws
    /// on the name's allowance too, which all such addresses share, and so slows down however many addresses the
    /// guesses come from.
    bool TryName(Attempt& attempt, TokenBucket::Time now) {
        const std::string name = NameKey(attempt.request.name);
        attempt.nameAtAddress = name + '\n' + attempt.address;
        const bool isClear = byNameAtAddress.IsClear(attempt.nameAtAddress, now);
        if (!byNameAtAddress.TryAttempt(attempt.nameAtAddress, now)) return false;
        attempt.tookFromName = byName.TryAttempt(name, now);
        if (isClear || attempt.tookFromName) return true;
        byNameAtAddress.Forgive(attempt.nameAtAddress);
        return false;
    }

    /// For an attempt that was not tried after all, or that was right.
    void GiveBack(const Attempt& attempt) {
        if (attempt.nameAtAddress.empty()) return;
        byNameAtAddress.Forgive(attempt.nameAtAddress);
        if (attempt.tookFromName) byName.Forgive(NameKey(attempt.request.name));
    }

    /// When every place is taken, the newest attempt of the address that holds the most gives its place up, unless
    /// that address holds no more than this one would.
    bool FindPlace(const Attempt& attempt) {
        if (waiting < kMaxWaitingHashes) return true;
        const auto mine = waitingByAddress.find(attempt.address);
        const size_t held = mine == waitingByAddress.end() ? 0 : mine->second.size();
        const auto most =
            std::ranges::max_element(waitingByAddress, {}, [](const auto& each) { return each.second.size(); });
        if (most == waitingByAddress.end() || most->second.size() <= held + 1) {
            if (held != 0) return false;
            if (waitingByAddress.size() < kMostWaitingAddresses) return true;
            return GiveWayToSeldom(attempt);
        }
        Evict(most->second.back());
        return true;
    }

    /// When as many addresses wait as are kept, each holding one, the one that would be served last gives its place up
    /// to one that would go before it, so that a crowd of more addresses than that keeps nobody out.
    bool GiveWayToSeldom(const Attempt& attempt) {
        const auto now = std::chrono::steady_clock::now();
        const auto last = std::ranges::max_element(waitingByAddress, {},
                                                   [this, now](const auto& each) { return TurnOf(each.first, now); });
        if (TurnOf(last->first, now) <= TurnOf(attempt.address, now)) return false;
        Evict(last->second.back());
        return true;
    }

    void Evict(std::shared_ptr<Attempt> evicted) {
        Remove(*evicted);
        GiveBack(*evicted);
        Answer(*evicted, ErrorResponse(ErrorCode::Busy, "The server is busy; try again shortly"));
    }

    void Remove(const Attempt& attempt) {
        const auto queue = waitingByAddress.find(attempt.address);
        if (queue == waitingByAddress.end()) return;
        const auto found = std::ranges::find(queue->second, &attempt, &std::shared_ptr<Attempt>::get);
        if (found == queue->second.end()) return;
        queue->second.erase(found);
        --waiting;
        if (!queue->second.empty()) return;
        waitingByAddress.erase(queue);
        std::erase(turns, attempt.address);
    }

    static void Answer(Attempt& attempt, HttpResponse response) {
        if (std::exchange(attempt.isAnswered, true)) return;
        attempt.respond(std::move(response));
    }

    /// The stored hash is read only once the attempt's turn has come, so that the database does no work for one that
    /// gives its place up, and a creation under a name that is taken costs no hash.
    void ReadStoredHash(std::shared_ptr<Attempt> attempt) {
        context.database.Run(
            [attempt](Sql& sql) {
                attempt->hash = sql.Value<std::string>("SELECT password_hash FROM social_accounts WHERE name_key = ?",
                                                       NameKey(attempt->request.name))
                                    .value_or("");
            },
            [this, attempt](std::exception_ptr failure) {
                if (!failure && attempt->request.createsAccount && !attempt->hash.empty()) {
                    failure = std::make_exception_ptr(Refusal(ErrorCode::NameTaken, "That name is taken"));
                }
                if (!failure) return RunArgon2(attempt);
                --serving;
                Answer(*attempt, ErrorResponse(failure));
                ServeNext();
            });
    }

    /// Takes the waiting attempts into service while a hashing thread is free, or about to be: first from the address
    /// that has asked least lately, and of those that asked alike, the one served longest ago. So one that asks seldom
    /// goes ahead of a crowd however many addresses it has, and the crowd's addresses take turns.
    void ServeNext() {
        const auto now = std::chrono::steady_clock::now();
        while (serving < hashingThreads + kReadAhead && !turns.empty()) {
            const auto next = std::ranges::min_element(
                turns, {}, [this, now](const std::string& address) { return TurnOf(address, now); });
            const std::string address = *next;
            std::shared_ptr<Attempt> attempt = waitingByAddress.at(address).front();
            Remove(*attempt);
            NoteServed(address, now);
            ++serving;
            ReadStoredHash(std::move(attempt));
        }
    }

    /// The lower, the sooner an address's attempt is taken.
    std::pair<double, TokenBucket::Time> TurnOf(const std::string& address, TokenBucket::Time now) const {
        const auto found = lastServed.find(address);
        return {std::floor(asked.Owed(address, now)),
                found == lastServed.end() ? TokenBucket::Time::min() : found->second};
    }

    void NoteServed(const std::string& address, TokenBucket::Time now) {
        if (lastServed.size() >= forgetAtSize) {
            std::erase_if(lastServed, [now](const auto& each) { return now - each.second > kServedRemembered; });
            forgetAtSize = 2 * lastServed.size() + kMaxWaitingHashes;
        }
        lastServed[address] = now;
    }

    void RunArgon2(std::shared_ptr<Attempt> attempt) {
        boost::asio::post(hasher, [this, attempt = std::move(attempt)]() mutable {
            const auto& request = attempt->request;
            if (request.createsAccount) attempt->hash = hashing.Hash(request.password);
            attempt->isAccepted = request.createsAccount || hashing.IsPassword(request.password, attempt->hash);
            boost::asio::post(context.io, [this, attempt = std::move(attempt)] { Finish(*attempt); });
        });
    }

    void Finish(Attempt& attempt) {
        --serving;
        ServeNext();
        if (!attempt.isAccepted) {
            return Answer(attempt, ErrorResponse(ErrorCode::BadCredentials, "Wrong name or password"));
        }
        GiveBack(attempt);
        attempt.isAnswered = true;
        context.api.Answer([name = attempt.request.name](Sql&) { return std::vector{AccountKey(name)}; },
                           [request = attempt.request, hash = attempt.hash](Sql& sql) {
                               if (request.createsAccount) CreateAccount(sql, request.name, hash);
                               return base::ToJson(IssueAccessToken(sql, request));
                           },
                           std::move(attempt.respond));
    }

    const Context context;
    AttemptLimiter byNameAtAddress{5, 10min};
    AttemptLimiter byName{5, 60s};
    AttemptLimiter byAddress{30, 2s};
    /// What each address has asked lately, counted over longer than its allowance takes to come back (up to 30, one
    /// forgotten every 30 s), for the order of turns: an address of a crowd that earns its allowance back while its
    /// attempt waits is still known to have asked more than a newcomer.
    AttemptLimiter asked{30, 30s};
    /// Each address's attempts in the order they came, from when they are let in until they are taken into service.
    std::unordered_map<std::string, std::deque<std::shared_ptr<Attempt>>> waitingByAddress;
    /// The addresses that have attempts waiting, each once, in the order in which they first came.
    std::deque<std::string> turns;
    /// When each address that asked lately was last taken into service.
    std::unordered_map<std::string, TokenBucket::Time> lastServed;
    size_t forgetAtSize = kMaxWaitingHashes;
    size_t waiting = 0;
    /// Attempts whose hash is being read or computed.
    unsigned serving = 0;
    const unsigned hashingThreads;
    PasswordHashing hashing{context.options.hashingProgram};
    boost::asio::thread_pool hasher{hashingThreads};
};

/// The players whose logins the sign-in gave, which its sign-out ends, and the sign-in itself.
std::vector<std::string> SignInClaimed(Sql& sql, const protocol::SocialSignOut& request) {
    const std::string tokenHash = Hash(request.accessToken);
    std::vector<std::string> claimed{"social-token:" + tokenHash};
    for (auto& [playerId] :
         sql.Rows<std::string>("SELECT DISTINCT player_id FROM login_tokens WHERE sign_in = ?", tokenHash)) {
        claimed.push_back(std::move(playerId));
    }
    return claimed;
}

std::vector<std::string> AccountClaimed(Sql& sql, const protocol::AllowFriends& request) {
    return {AccountKey(RequireAccount(sql, request.accessToken).name)};
}

protocol::Done SignOut(Sql& sql, const protocol::SocialSignOut& request, const std::vector<std::string>&) {
    const std::string tokenHash = Hash(request.accessToken);
    sql.Execute("DELETE FROM social_tokens WHERE token_hash = ?", tokenHash);
    EndLoginsOfSignIn(sql, tokenHash);
    return {};
}

protocol::Done AllowFriends(Sql& sql, const protocol::AllowFriends& request, const std::vector<std::string>&) {
    sql.Execute("UPDATE social_accounts SET allows_friends = 1 WHERE id = ? AND allows_friends = 0",
                RequireAccount(sql, request.accessToken).id);
    return {};
}

}  // namespace

void ServeSignIn(const Context& context) {
    context.router.Post(protocol::SocialSignIn::kPath,
                        std::bind_front(&SignInDesk::Begin, std::make_shared<SignInDesk>(context)));
    context.api.Open<protocol::SocialSignOut>(SignOut, SignInClaimed);
    context.api.Open<protocol::AllowFriends>(AllowFriends, AccountClaimed);
}

}  // namespace server
