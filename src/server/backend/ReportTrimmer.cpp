#include "server/backend/ReportTrimmer.h"

#include <limits>
#include <tuple>
#include <vector>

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
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::min();

/// Where to cut `rows` (their `received` and bytes, in order from `first`) so that whole seconds go, and what is
/// dropped is exactly what was tallied for them: every second older than `tooOld`, and then seconds until `excess`
/// bytes go.
std::int64_t WholeSecondsCut(const std::vector<std::tuple<std::int64_t, std::int64_t>>& rows, std::int64_t first,
                             std::int64_t tooOld, std::int64_t excess) {
    std::int64_t cut = first;
    std::int64_t dropped = 0;
    for (size_t row = 0; row < rows.size();) {
        const std::int64_t second = std::get<0>(rows[row]);
        if (second >= tooOld && dropped >= excess) break;
        for (; row < rows.size() && std::get<0>(rows[row]) == second; ++row) {
            dropped += std::get<1>(rows[row]) + ReportTrimmer::kRowOverhead;
        }
        cut = second + 1;
    }
    return cut;
}

}  // namespace

void ReportTrimmer::Tally::Add(std::int64_t received, const std::string& address, std::int64_t bytes) {
    minutes[received / kSecondsInMinute] += bytes;
    total += bytes;
    auto sender = senders.find(address);
    if (sender == senders.end()) {
        Holding holding;
        if (senders.size() >= kSendersFollowed) {
            const auto least = sendersBySize.begin();
            holding = {.bytes = least->first, .unsure = least->first};
            senders.erase(least->second);
            sendersBySize.erase(least);
        }
        sender = senders.emplace(address, holding).first;
    } else {
        sendersBySize.erase({sender->second.bytes, address});
    }
    sender->second.bytes += bytes;
    sendersBySize.emplace(sender->second.bytes, address);
}

void ReportTrimmer::Tally::Take(std::int64_t received, const std::string& address, std::int64_t bytes) {
    const auto minute = minutes.find(received / kSecondsInMinute);
    if (minute != minutes.end() && (minute->second -= bytes) <= 0) minutes.erase(minute);
    total -= bytes;
    const auto sender = senders.find(address);
    if (sender == senders.end()) return;
    sendersBySize.erase({sender->second.bytes, address});
    Holding& holding = sender->second;
    holding.bytes -= bytes;
    holding.unsure = std::min(holding.unsure, holding.bytes);
    if (holding.bytes > 0) {
        sendersBySize.emplace(holding.bytes, address);
    } else {
        senders.erase(sender);
    }
}

void ReportTrimmer::Tally::DropBefore(std::int64_t received) {
    // A minute that another server has begun to drop stays whole until it has gone: the tally is then over, never
    // under, by at most a minute of reports.
    const auto end = minutes.lower_bound(received / kSecondsInMinute);
    for (auto minute = minutes.begin(); minute != end; ++minute) total -= minute->second;
    minutes.erase(minutes.begin(), end);
}

void ReportTrimmer::Tally::Forget(const std::string& address) {
    const auto sender = senders.find(address);
    if (sender == senders.end()) return;
    sendersBySize.erase({sender->second.bytes, address});
    senders.erase(sender);
}

std::optional<std::string> ReportTrimmer::Tally::Fullest() const {
    const std::pair<const std::string, Holding>* fullest = nullptr;
    for (const auto& sender : senders) {
        const std::int64_t surely = sender.second.bytes - sender.second.unsure;
        if (!fullest || surely > fullest->second.bytes - fullest->second.unsure) fullest = &sender;
    }
    if (!fullest) return std::nullopt;
    return fullest->first;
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
    const std::int64_t now = UnixSeconds();
    if (sql.IsPostgres() && !HoldsTheTrim(sql)) {
        // What the other takes is never seen here, so the walk begins afresh if this one takes over.
        tally = {};
        return false;
    }
    if (!tally.isStarted) tallyBegun = steadyNow;
    const auto oldest = sql.Value<std::int64_t>("SELECT received FROM reports ORDER BY received LIMIT 1");
    if (!oldest) {
        tally = {.isStarted = true, .floor = now - kLateSeconds, .counted = now - kLateSeconds};
        tallyBegun = steadyNow;
        return false;
    }
    FollowTheOldest(sql, *oldest);
    const bool isCounting = CountNewRows(sql, now - kLateSeconds);
    bool isDropping = false;
    if (bounds.age.count() > 0 && *oldest < now - bounds.age.count()) {
        isDropping = DropOldest(sql, *oldest, now - bounds.age.count(), 0);
    }
    if (Excess() > 0) isDropping = DropFromTheFullest(sql) || isDropping;
    return isDropping || isCounting;
}

bool ReportTrimmer::HoldsTheTrim(Sql& sql) {
    // The lock is the connection's: it goes when the server that holds it stops or loses its connection, and another
    // takes it at its next step. Asking for it takes no lock on any row, so no save waits for it. Its key, 1380275284,
    // is this lock's alone.
    const auto held = sql.Value<std::int64_t>(
        "SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' AND classid = 0 AND objid = 1380275284 AND "
        "objsubid = 1 AND pid = pg_backend_pid()");
    if (held.value_or(0) > 0) return true;
    const auto taken = sql.Value<std::int64_t>("SELECT CASE WHEN pg_try_advisory_lock(1380275284) THEN 1 ELSE 0 END");
    if (taken.value_or(0) != 1) return false;
    // Taken afresh, on a new connection of this server's as much as at its start: another may have trimmed meanwhile,
    // and what it took from the middle of the table would still be in the tally, which would then drop that much below
    // the bound.
    tally = {};
    // A connection that breaks without a word would keep the lock on the database's side until the system gave up on
    // it, hours later, with no server trimming meanwhile. Probed like this, it goes within a minute and a half.
    sql.Value<std::string>(
        "SELECT set_config('tcp_keepalives_idle', '60', false) || set_config('tcp_keepalives_interval', '10', false)"
        " || set_config('tcp_keepalives_count', '3', false)");
    return true;
}

void ReportTrimmer::FollowTheOldest(Sql& sql, std::int64_t oldest) {
    if (!tally.isStarted) {
        tally = {.isStarted = true, .floor = oldest, .counted = oldest};
    } else if (oldest > tally.floor) {
        // Dropped by another server on the same database.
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
    const auto rows = sql.Rows<std::int64_t, std::string, std::int64_t>(
        "SELECT received, address, octet_length(kind) + octet_length(fields) FROM reports "
        "WHERE received >= ? AND received < ? ORDER BY received LIMIT 500",
        tally.counted, until);
    if (rows.size() < kCountRows) {
        for (const auto& [received, address, bytes] : rows) tally.Add(received, address, bytes + kRowOverhead);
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
    for (const auto& [received, address, bytes] : rows) {
        if (received < last) tally.Add(received, address, bytes + kRowOverhead);
    }
    tally.counted = last;
    return true;
}

std::int64_t ReportTrimmer::Excess() const {
    return bounds.bytes > 0 ? tally.total - bounds.bytes : 0;
}

bool ReportTrimmer::DropOldest(Sql& sql, std::int64_t oldest, std::int64_t tooOld, std::int64_t excess) {
    const auto rows = sql.Rows<std::int64_t, std::int64_t>(
        "SELECT received, octet_length(kind) + octet_length(fields) FROM reports ORDER BY received LIMIT 50");
    const std::int64_t cut = WholeSecondsCut(rows, oldest, tooOld, excess);
    TallyRange(sql, oldest, std::min(cut, tally.counted), -1);
    sql.Execute("DELETE FROM reports WHERE received < ?", cut);
    tally.floor = cut;
    tally.counted = std::max(tally.counted, cut);
    return rows.size() == kDropRows;
}

bool ReportTrimmer::DropFromTheFullest(Sql& sql) {
    // A step reads at most a chunk of rows, from as many senders as it takes, the fullest first, so that none falls
    // far below the next before the next loses any.
    size_t read = 0;
    for (size_t turn = 0; turn < kDropRows && read < kDropRows && Excess() > 0; ++turn) {
        const std::optional<std::string> fullest = tally.Fullest();
        if (!fullest) {
            // No sender is followed, as after a drop of all those that were.
            const auto oldest = sql.Value<std::int64_t>("SELECT received FROM reports ORDER BY received LIMIT 1");
            return oldest && DropOldest(sql, *oldest, kNever, Excess());
        }
        auto rows = sql.Rows<std::int64_t, std::int64_t>(
            "SELECT received, octet_length(kind) + octet_length(fields) FROM reports "
            "WHERE address = ? AND received < ? ORDER BY received LIMIT 50",
            *fullest, tally.counted);
        if (rows.empty()) {
            // What it held was taken with the oldest, or before the count began.
            tally.Forget(*fullest);
            continue;
        }
        // What the step has left of its chunk, and the rest of the last second in it.
        rows.resize(std::min(rows.size(), kDropRows - read));
        read += rows.size();
        const std::int64_t cut = WholeSecondsCut(rows, std::get<0>(rows.front()), kNever, Excess());
        const auto seconds = sql.Rows<std::int64_t, std::int64_t, std::int64_t>(
            "SELECT received, COUNT(*), SUM(octet_length(kind) + octet_length(fields)) FROM reports "
            "WHERE address = ? AND received < ? GROUP BY received",
            *fullest, cut);
        for (const auto& [received, count, bytes] : seconds) {
            tally.Take(received, *fullest, bytes + count * kRowOverhead);
        }
        sql.Execute("DELETE FROM reports WHERE address = ? AND received < ?", *fullest, cut);
    }
    return Excess() > 0;
}

void ReportTrimmer::TallyRange(Sql& sql, std::int64_t from, std::int64_t to, std::int64_t sign) {
    if (from >= to) return;
    const auto groups = sql.Rows<std::int64_t, std::string, std::int64_t, std::int64_t>(
        "SELECT received, address, COUNT(*), SUM(octet_length(kind) + octet_length(fields)) FROM reports "
        "WHERE received >= ? AND received < ? GROUP BY received, address",
        from, to);
    for (const auto& [received, address, count, bytes] : groups) {
        const std::int64_t total = bytes + count * kRowOverhead;
        if (sign > 0) {
            tally.Add(received, address, total);
        } else {
            tally.Take(received, address, total);
        }
    }
}

}  // namespace server
