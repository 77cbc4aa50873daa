#pragma once

#include <algorithm>
#include <string>
#include <unordered_map>

#include <boost/asio/ip/address.hpp>

#include "server/TokenBucket.h"

namespace server {

/// The key under which a sender's attempts count: its IPv4 address, or the /64 network of an IPv6 one, since a single
/// subscriber is handed a whole /64 and could otherwise start afresh from each of its addresses.
inline std::string AddressKey(boost::asio::ip::address address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        address = boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6());
    }
    if (address.is_v4()) return address.to_string();
    auto bytes = address.to_v6().to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return boost::asio::ip::address_v6(bytes).to_string() + "/64";
}

inline std::string AddressKey(const std::string& peerAddress) {
    boost::system::error_code error;
    const auto address = boost::asio::ip::make_address(peerAddress, error);
    return error ? peerAddress : AddressKey(address);
}

/// Limits attempts for each of any number of keys, and forgets a key once it is in the clear again.
class AttemptLimiter {
public:
    AttemptLimiter(int burst, std::chrono::seconds thenOneEvery)
        : AttemptLimiter(TokenBucket(1.0 / static_cast<double>(thenOneEvery.count()), burst)) {}

    /// Every key starts with the bucket's burst and earns its rate.
    explicit AttemptLimiter(TokenBucket fresh) : fresh(fresh) {}

    bool TryAttempt(const std::string& key, TokenBucket::Time now) {
        // Also now and then, or the keys of a flood from many senders would be kept until twice as many came.
        if (buckets.size() >= sweepAtSize || now - sweptAt >= kSweepEvery) {
            std::erase_if(buckets, [now](const auto& entry) { return entry.second.IsFull(now); });
            sweepAtSize = 2 * buckets.size() + 1;
            sweptAt = now;
        }
        return buckets.try_emplace(key, fresh).first->second.TryTake(1, now);
    }

    /// Takes back one attempt, which turned out to be honest.
    void Forgive(const std::string& key) {
        if (const auto found = buckets.find(key); found != buckets.end()) found->second.GiveBack(1);
    }

    /// Whether the key has its whole burst: it has made no attempt lately that was not forgiven.
    bool IsClear(const std::string& key, TokenBucket::Time now) const {
        const auto found = buckets.find(key);
        return found == buckets.end() || found->second.IsFull(now);
    }

    /// How many attempts the key has made lately, beyond what its rate has earned back since.
    double Owed(const std::string& key, TokenBucket::Time now) const {
        const auto found = buckets.find(key);
        return found == buckets.end() ? 0 : found->second.Owed(now);
    }

    size_t KeysKept() const { return buckets.size(); }

private:
    static constexpr std::chrono::minutes kSweepEvery{1};

    TokenBucket fresh;
    std::unordered_map<std::string, TokenBucket> buckets;
    size_t sweepAtSize = 0;
    TokenBucket::Time sweptAt;
};

}  // namespace server
