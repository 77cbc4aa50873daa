/*
 * Screens tokens ahead of a lookup and remembers those it finds unknown. A map gives each token's
 * time and a queue its age order; both change together under one lock. Asking and remembering each
 * drop expired entries first, so no timer is needed.
 */
#include "server/sockets/UnknownTokens.h"

#include <algorithm>

namespace server {
namespace {

constexpr size_t kLoginTokenLength = 64;

}  // namespace

bool HasLoginTokenForm(std::string_view token) {
    return token.size() == kLoginTokenLength &&
           std::ranges::all_of(token, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool UnknownTokens::IsKnownUnknown(const std::string& token, Clock::time_point now) {
    const std::scoped_lock guard(lock);
    ForgetOlderThan(now - keptFor);
    return found.contains(token);
}

void UnknownTokens::Remember(const std::string& token, Clock::time_point now) {
    if (most == 0) return;
    const std::scoped_lock guard(lock);
    ForgetOlderThan(now - keptFor);
    // Two sockets may have asked about one token at once.
    if (!found.try_emplace(token, now).second) return;
    // Reached only for a new token, so each is queued once and keeps its first time.
    order.push_back(token);
    if (order.size() > most) {
        found.erase(order.front());
        order.pop_front();
    }
}

size_t UnknownTokens::Size() const {
    const std::scoped_lock guard(lock);
    return found.size();
}

// Stops at the first entry still young enough, as the queue runs oldest first. One exactly
// `keptFor` old goes too. The lookup relies on every queued token being in the map.
void UnknownTokens::ForgetOlderThan(Clock::time_point oldest) {
    while (!order.empty()) {
        const auto entry = found.find(order.front());
        if (entry->second > oldest) return;
        found.erase(entry);
        order.pop_front();
    }
}

Identify IdentifyKnownTokens(LookUpToken lookUp, std::shared_ptr<UnknownTokens> unknown) {
    return [lookUp = std::move(lookUp), unknown = std::move(unknown)](
               const std::string& token, std::function<void(std::optional<Identity>)> answer) {
        if (!HasLoginTokenForm(token) || unknown->IsKnownUnknown(token, UnknownTokens::Clock::now())) {
            return answer(std::nullopt);
        }
        lookUp(token, [token, unknown, answer = std::move(answer)](std::optional<Identity> identity, bool isUnknown) {
            // Remembered before the answer goes out, so a retry that the answer prompts is already
            // refused here.
            if (isUnknown) unknown->Remember(token, UnknownTokens::Clock::now());
            answer(std::move(identity));
        });
    };
}

}  // namespace server
