/*
 * Finds the next renewal by laying one or two times of day over today and tomorrow and keeping the
 * earliest still ahead.
 */
#include "game/economy/deals/ServerDailyDeal.h"

#include "base/TimeOfDay.h"

namespace game::economy {

std::optional<DateTime> ServerDailyDeal::RenewalAfter(DateTime time) const {
    const auto first = base::ParseTimeOfDay(time1);
    if (!first) return std::nullopt;
    std::vector<std::chrono::seconds> times{*first};
    if (const auto second = base::ParseTimeOfDay(time2)) times.push_back(*second);
    const auto today = std::chrono::floor<std::chrono::days>(time);
    std::optional<DateTime> next;
    // With 09:00 and 21:00, a `time` of 22:00 needs tomorrow's 09:00.
    for (const auto day : {today, today + std::chrono::days(1)}) {
        for (const auto offset : times) {
            const DateTime renewal = day + offset;
            if (renewal > time && (!next || renewal < *next)) next = renewal;
        }
    }
    return next;
}

}  // namespace game::economy
