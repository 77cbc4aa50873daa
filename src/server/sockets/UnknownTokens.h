#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "server/sockets/Identity.h"

namespace server {

/// Whether a text has the form of every login token that the server gives: 64 lower-case hexadecimal digits. Any
/// other is unknown to every server, so none needs the database to refuse it.
bool HasLoginTokenForm(std::string_view token);

/// The login tokens that the database lately did not know, so that a socket that comes again with one is refused
/// without asking it again. Only the database's own answer that a token is unknown or expired is kept, never a failure
/// to ask it. A token is random, and a client has it only once the server that gave it, this one or another on the
/// same database, has committed it; so one that was unknown when the question was asked never becomes known, and one
/// that has expired or been signed out is never good again. It is kept for a while all the same, and no more than
/// `most` of them, the oldest going first, so that a crowd of addresses cannot grow it without end. Safe on any thread.
class UnknownTokens {
public:
    using Clock = std::chrono::steady_clock;

    UnknownTokens(size_t most, Clock::duration keptFor) : most(most), keptFor(keptFor) {}

    bool IsKnownUnknown(const std::string& token, Clock::time_point now);
    void Remember(const std::string& token, Clock::time_point now);
    size_t Size() const;

private:
    /// With `lock` held.
    void ForgetOlderThan(Clock::time_point oldest);

    const size_t most;
    const Clock::duration keptFor;
    mutable std::mutex lock;
    /// Each token with when it was found unknown, and the same tokens oldest first.
    std::unordered_map<std::string, Clock::time_point> found;
    std::deque<std::string> order;
};

/// Asks the database who a token's player is, and answers once with the identity, or with none and whether that is
/// because the database does not know the token (rather than because it could not be asked).
using LookUpToken =
    std::function<void(const std::string& token, std::function<void(std::optional<Identity>, bool isUnknown)> answer)>;

/// Answers as `lookUp` does, but refuses at once, without asking it, a token that has not the form of one or that
/// `unknown` holds; and tells `unknown` of each token that `lookUp` finds unknown.
Identify IdentifyKnownTokens(LookUpToken lookUp, std::shared_ptr<UnknownTokens> unknown);

}  // namespace server
