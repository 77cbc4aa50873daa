#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include <boost/asio/steady_timer.hpp>

namespace server {

class Database;
class Sql;

/// Keeps the table of reports within an age and a size by dropping the oldest, a few at a time, as small jobs between
/// the others on the database thread. The size is the reports' text and a fixed overhead for each row. It is tallied
/// as reports arrive, a chunk at a time, so nothing sums the whole table: at start the tally walks what is there from
/// the oldest, and the size is held to what has been tallied so far, which is never more than what is there. The walk
/// is begun again now and then, for rows that land in a second already tallied.
class ReportTrimmer : public std::enable_shared_from_this<ReportTrimmer> {
public:
    struct Bounds {
        /// Zero for no bound.
        std::chrono::seconds age;
        std::int64_t bytes = 0;
        /// The tally is begun again from the oldest this often, so that it cannot stay below the table for long.
        std::chrono::seconds countAfresh = std::chrono::hours(1);
    };

    /// What a row costs beside its text: its time, its place in the table and in the index by age.
    static constexpr std::int64_t kRowOverhead = 64;

    ReportTrimmer(boost::asio::io_context& io, Database& database, Bounds bounds);

    /// Runs until the network thread stops.
    void Start();

private:
    /// The rows whose `received` lies in [floor, counted), added up by minute.
    struct Tally {
        bool isStarted = false;
        std::int64_t floor = 0;
        std::int64_t counted = 0;
        std::map<std::int64_t, std::int64_t> minutes;
        std::int64_t total = 0;

        void Add(std::int64_t received, std::int64_t bytes);
        void DropBefore(std::int64_t received);
    };

    void Schedule(std::chrono::milliseconds delay);
    /// Returns whether there is more to do at once.
    bool Step(Sql& sql);
    void FollowTheOldest(Sql& sql, std::int64_t oldest);
    bool CountNewRows(Sql& sql, std::int64_t until);
    bool DropOldest(Sql& sql, std::int64_t oldest, std::int64_t now);
    /// Adds, or with `sign` -1 takes away, the rows with `received` in [from, to).
    void TallyRange(Sql& sql, std::int64_t from, std::int64_t to, std::int64_t sign);

    Database& database;
    const Bounds bounds;
    boost::asio::steady_timer timer;
    // Only the database thread reads or writes these, but for `isLost`, which a failed job's completion sets before
    // the next job is handed over.
    Tally tally;
    std::chrono::steady_clock::time_point tallyBegun;
    bool isBehind = false;
    bool isLost = false;
};

}  // namespace server
