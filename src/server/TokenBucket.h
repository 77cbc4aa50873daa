#pragma once

#include <algorithm>
#include <chrono>

namespace server {

/// Allows a burst, and after it a steady rate. It starts full.
class TokenBucket {
public:
    using Time = std::chrono::steady_clock::time_point;

    TokenBucket(double perSecond, double burst) : perSecond(perSecond), burst(burst) {}

    /// Takes only where `keeping` tokens are left after it.
    bool TryTake(double tokens, Time now, double keeping = 0) {
        owed = OwedAt(now);
        updated = now;
        if (owed + tokens > burst - keeping) return false;
        owed += tokens;
        return true;
    }

    void GiveBack(double tokens) { owed = std::max(0.0, owed - tokens); }
    bool IsFull(Time now) const { return OwedAt(now) == 0; }
    /// How much of the burst has been taken and not yet earned back.
    double Owed(Time now) const { return OwedAt(now); }

private:
    double OwedAt(Time now) const {
        return std::max(0.0, owed - perSecond * std::chrono::duration<double>(now - updated).count());
    }

    double perSecond;
    double burst;
    double owed = 0;
    Time updated;
};

}  // namespace server
