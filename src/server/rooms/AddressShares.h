#pragma once

#include <algorithm>
#include <chrono>
#include <map>
#include <string>

namespace server {

/// What the members who came from each address have had one room write for its other members, in points (a message
/// costs one, and one more for each whole kilobyte). An address's share stays when its members leave, so that those
/// who come and go one after another pay from one allowance, as one member that stays would.
class AddressShares {
public:
    using Time = std::chrono::steady_clock::time_point;

    struct Share {
        double owed = 0;
        Time updated;
        /// Members in the room that pay from it; it is forgotten only when none does and nothing is owed.
        int holders = 0;
    };

    static constexpr size_t PointsFor(size_t bytes) { return 1 + bytes / 1024; }

    /// Every address starts with `burst` and earns `perSecond`.
    AddressShares(double perSecond, double burst) : perSecond(perSecond), burst(burst) {}

    /// The share of a member that comes in from `address`. It stays valid until that member is let go.
    Share& Hold(const std::string& address, Time now) {
        if (shares.size() >= sweepAtSize) {
            std::erase_if(
                shares, [&](const auto& entry) { return entry.second.holders == 0 && OwedAt(entry.second, now) == 0; });
            sweepAtSize = 2 * shares.size() + 1;
        }
        Share& share = shares.try_emplace(address, Share{.updated = now}).first->second;
        ++share.holders;
        return share;
    }

    static void LetGo(Share& share) { --share.holders; }

    /// What costs nothing may always be paid for, even by an address that owes.
    bool MayPay(const Share& share, double points, Time now) const {
        return points == 0 || OwedAt(share, now) + points <= burst;
    }

    /// Even past the allowance: what the room must write whatever the share holds, such as a member's leaving, is owed
    /// and paid for by what the address does next.
    void Pay(Share& share, double points, Time now) const {
        share.owed = OwedAt(share, now) + points;
        share.updated = std::max(share.updated, now);
    }

    size_t AddressesKept() const { return shares.size(); }

private:
    double OwedAt(const Share& share, Time now) const {
        const double earned = perSecond * std::chrono::duration<double>(now - share.updated).count();
        return std::max(0.0, share.owed - std::max(0.0, earned));
    }

    double perSecond;
    double burst;
    /// Few in a room, and each stays where it is while others come and go.
    std::map<std::string, Share, std::less<>> shares;
    size_t sweepAtSize = 0;
};

}  // namespace server
