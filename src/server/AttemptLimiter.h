#pragma once

#include <string>
#include <unordered_map>

#include "server/TokenBucket.h"

namespace server {

/// Limits attempts for each of any number of keys, and forgets a key once it is in the clear again.
class AttemptLimiter {
public:
    AttemptLimiter(int burst, std::chrono::seconds thenOneEvery)
        : AttemptLimiter(TokenBucket(1.0 / static_cast<double>(thenOneEvery.count()), burst)) {}

    /// Every key starts with the bucket's burst and earns its rate.
    explicit AttemptLimiter(TokenBucket fresh) : fresh(fresh) {}

    bool TryAttempt(const std::string& key, TokenBucket::Time now) {
        if (buckets.size() >= sweepAtSize) {
            std::erase_if(buckets, [now](const auto& entry) { return entry.second.IsFull(now); });
            sweepAtSize = 2 * buckets.size() + 1;
        }
        return buckets.try_emplace(key, fresh).first->second.TryTake(1, now);
    }

    /// Takes back one attempt, which turned out to be honest.
    void Forgive(const std::string& key) {
        if (const auto found = buckets.find(key); found != buckets.end()) found->second.GiveBack(1);
    }

private:
    TokenBucket fresh;
    std::unordered_map<std::string, TokenBucket> buckets;
    size_t sweepAtSize = 0;
};

}  // namespace server
