#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include <boost/asio/steady_timer.hpp>

namespace server {

class Database;
class Sql;

/// Keeps the table of reports within an age and a size, a few rows at a time, as small jobs between the others on the
/// database thread. Past their age the oldest go; past the size, the oldest of the senders that hold the most, so that
/// one busy address cannot push out a player's few. The size is the reports' text and a fixed overhead for each row. It
/// is tallied as reports arrive, a chunk at a time, so nothing sums the whole table: at start the tally walks what is
/// there from the oldest, and the size is held to what has been tallied so far, which is never more than what is
/// there. The walk is begun again now and then, for rows that land in a second already tallied. Of servers that share
/// a PostgreSQL database, one trims at a time, since each would miss what the other takes from the middle of the
/// table.
class ReportTrimmer : public std::enable_shared_from_this<ReportTrimmer> {
public:
    struct Bounds {
        /// Zero for no bound.
        std::chrono::seconds age;
        std::int64_t bytes = 0;
        /// The tally is begun again from the oldest this often, so that it cannot stay below the table for long.
        std::chrono::seconds countAfresh = std::chrono::hours(1);
    };

    /// What a row costs beside its text: its time, its sender, its place in the table and in the indexes.
    static constexpr std::int64_t kRowOverhead = 64;
    /// The senders whose holdings are followed. Any that holds more than this share of the tally is among them.
    static constexpr size_t kSendersFollowed = 1000;

    ReportTrimmer(boost::asio::io_context& io, Database& database, Bounds bounds);

    /// Runs until the network thread stops.
    void Start();

private:
    /// What a sender holds of the rows tallied: at most `bytes`, of which all but `unsure` are surely its own.
    struct Holding {
        std::int64_t bytes = 0;
        std::int64_t unsure = 0;
    };

    /// The rows whose `received` lies in [floor, counted), added up by minute, and by sender for those that hold the
    /// most. A sender that comes when all the places are taken has the place of the one that holds the least, and may
    /// hold as much as it did (the space-saving count): so a sender is followed whenever it holds more than a
    /// `kSendersFollowed`th of the total.
    struct Tally {
        bool isStarted = false;
        std::int64_t floor = 0;
        std::int64_t counted = 0;
        std::map<std::int64_t, std::int64_t> minutes;
        std::int64_t total = 0;
        std::unordered_map<std::string, Holding> senders;
        std::set<std::pair<std::int64_t, std::string>> sendersBySize;

        void Add(std::int64_t received, const std::string& address, std::int64_t bytes);
        void Take(std::int64_t received, const std::string& address, std::int64_t bytes);
        void DropBefore(std::int64_t received);
        void Forget(const std::string& address);
        /// The sender that surely holds the most, if any is followed.
        std::optional<std::string> Fullest() const;
    };

    void Schedule(std::chrono::milliseconds delay);
    /// Returns whether there is more to do at once.
    bool Step(Sql& sql);
    /// Whether this server is the one that trims a PostgreSQL database shared with others, by a lock that it takes
    /// when none holds it.
    bool HoldsTheTrim(Sql& sql);
    void FollowTheOldest(Sql& sql, std::int64_t oldest);
    bool CountNewRows(Sql& sql, std::int64_t until);
    /// Drops whole seconds from the oldest: those older than `tooOld`, and then until `excess` bytes have gone.
    bool DropOldest(Sql& sql, std::int64_t oldest, std::int64_t tooOld, std::int64_t excess);
    bool DropFromTheFullest(Sql& sql);
    std::int64_t Excess() const;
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
