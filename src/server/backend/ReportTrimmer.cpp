#include "server/backend/ReportTrimmer.h"

#include <limits>

#include "server/Clock.h"
#include "server/storage/Database.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr auto kPeriod = 1s;
/// While there is more to drop or to tally: often, but still leaving the thread to the saves between steps.
constexpr auto kCatchUpPeriod = 25ms;
constexpr std::int64_t kSecondsInMinute = 60;
/// Rows are tallied only once they are this old, so that those which a server on the same database has yet to commit
/// are there when their second is counted.
constexpr std::int64_t kLateSeconds = 2;
/// The rows that one step reads to tally, and that it reads to choose what to drop. These are in the statements too.
constexpr size_t kCountRows = 500;
constexpr size_t kDropRows = 50;

}  // namespace

void ReportTrimmer::Tally::Add(std::int64_t received, std::int64_t bytes) {
    minutes[received / kSecondsInMinute] += bytes;
    total += bytes;
}

void ReportTrimmer::Tally::DropBefore(std::int64_t received) {
    // A minute that another server has begun to drop stays whole until it has gone: the tally is then over, never
    // under, by at most a minute of reports.
    const auto end = minutes.lower_bound(received / kSecondsInMinute);
    for (auto minute = minutes.begin(); minute != end; ++minute) total -= minute->second;
    minutes.erase(minutes.begin(), end);
}

ReportTrimmer::ReportTrimmer(boost::asio::io_context& io, Database& database, Bounds bounds)
    : database(database), bounds(bounds), timer(io) {}

void ReportTrimmer::Start() {
    if (bounds.age.count() > 0 || bounds.bytes > 0) Schedule(kPeriod);
}

void ReportTrimmer::Schedule(std::chrono::milliseconds delay) {
    timer.expires_after(delay);
    timer.async_wait([self = shared_from_this()](boost::system::error_code error) {
        if (error) return;
        self->database.Run([self](Sql& sql) { self->isBehind = self->Step(sql); },
                           [self](std::exception_ptr failure) {
                               // What the step took away may not have been taken, so it is tallied afresh.
                               if (failure) self->isLost = true;
                               self->Schedule(!failure && self->isBehind ? kCatchUpPeriod : kPeriod);
                           });
    });
}

bool ReportTrimmer::Step(Sql& sql) {
    // A row that lands in a second already counted, from a commit that came late or under a clock set back, is never
    // added but is taken away when it is dropped, so the tally would stay short of the table for good.
    const auto steadyNow = std::chrono::steady_clock::now();
    if (std::exchange(isLost, false) || (tally.isStarted && steadyNow - tallyBegun >= bounds.countAfresh)) tally = {};
    if (!tally.isStarted) tallyBegun = steadyNow;
    const std::int64_t now = UnixSeconds();
    const auto oldest = sql.Value<std::int64_t>("SELECT received FROM reports ORDER BY received LIMIT 1");
    if (!oldest) {
        tally = {.isStarted = true, .floor = now - kLateSeconds, .counted = now - kLateSeconds};
        tallyBegun = steadyNow;
        return false;
    }
    FollowTheOldest(sql, *oldest);
    const bool isCounting = CountNewRows(sql, now - kLateSeconds);
    return DropOldest(sql, *oldest, now) || isCounting;
}

void ReportTrimmer::FollowTheOldest(Sql& sql, std::int64_t oldest) {
    if (!tally.isStarted) {
        tally = {.isStarted = true, .floor = oldest, .counted = oldest};
    } else if (oldest > tally.floor) {
        // Another server on the same database has dropped them.
        tally.DropBefore(oldest);
        tally.floor = oldest;
        tally.counted = std::max(tally.counted, oldest);
    } else if (oldest < tally.floor) {
        // Written late, by a server on the same database or under a clock set back.
        TallyRange(sql, oldest, tally.floor, 1);
        tally.floor = oldest;
    }
}

bool ReportTrimmer::CountNewRows(Sql& sql, std::int64_t until) {
    if (tally.counted >= until) return false;
    const auto rows = sql.Rows<std::int64_t, std::int64_t>(
        "SELECT received, octet_length(kind) + octet_length(fields) FROM reports WHERE received >= ? AND received < ? "
        "ORDER BY received LIMIT 500",
        tally.counted, until);
    if (rows.size() < kCountRows) {
        for (const auto& [received, bytes] : rows) tally.Add(received, bytes + kRowOverhead);
        tally.counted = until;
        return false;
    }
    // The last second read may go on beyond the chunk, so it waits for the next one.
    const std::int64_t last = std::get<0>(rows.back());
    if (last == tally.counted) {
        // A second that holds more than a chunk.
        TallyRange(sql, last, last + 1, 1);
        tally.counted = last + 1;
        return true;
    }
    for (const auto& [received, bytes] : rows) {
        if (received < last) tally.Add(received, bytes + kRowOverhead);
    }
    tally.counted = last;
    return true;
}

bool ReportTrimmer::DropOldest(Sql& sql, std::int64_t oldest, std::int64_t now) {
    const std::int64_t tooOld =
        bounds.age.count() > 0 ? now - bounds.age.count() : std::numeric_limits<std::int64_t>::min();
    const std::int64_t excess = bounds.bytes > 0 ? tally.total - bounds.bytes : 0;
    if (oldest >= tooOld && excess <= 0) return false;
    const auto rows = sql.Rows<std::int64_t, std::int64_t>(
        "SELECT received, octet_length(kind) + octet_length(fields) FROM reports ORDER BY received LIMIT 50");
    // Whole seconds go, so that what is dropped is exactly what was tallied for them.
    std::int64_t cut = oldest;
    std::int64_t dropped = 0;
    for (size_t row = 0; row < rows.size();) {
        const std::int64_t second = std::get<0>(rows[row]);
        if (second >= tooOld && dropped >= excess) break;
        for (; row < rows.size() && std::get<0>(rows[row]) == second; ++row) {
            dropped += std::get<1>(rows[row]) + kRowOverhead;
        }
        cut = second + 1;
    }
    TallyRange(sql, oldest, std::min(cut, tally.counted), -1);
    sql.Execute("DELETE FROM reports WHERE received < ?", cut);
    tally.floor = cut;
    tally.counted = std::max(tally.counted, cut);
    return rows.size() == kDropRows || (bounds.bytes > 0 && tally.total > bounds.bytes);
}

void ReportTrimmer::TallyRange(Sql& sql, std::int64_t from, std::int64_t to, std::int64_t sign) {
    if (from >= to) return;
    const auto seconds = sql.Rows<std::int64_t, std::int64_t, std::int64_t>(
        "SELECT received, COUNT(*), SUM(octet_length(kind) + octet_length(fields)) FROM reports "
        "WHERE received >= ? AND received < ? GROUP BY received",
        from, to);
    for (const auto& [received, count, bytes] : seconds) tally.Add(received, sign * (bytes + count * kRowOverhead));
}

}  // namespace server
