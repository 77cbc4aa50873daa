#include "server/storage/Database.h"

#include <algorithm>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "server/Log.h"

namespace server {
namespace {

using namespace std::chrono_literals;

/// Bounds how long the first job of a batch waits for its answer.
constexpr size_t kMaxBatch = 256;
/// Tries again of one job that keeps meeting deadlocks or serialization failures, before it fails.
constexpr int kMaxRetries = 5;
/// The longest wait before the first try again; it doubles with each.
constexpr auto kFirstRetryWait = 20ms;
constexpr auto kLongWait = 1s;
constexpr auto kLogInterval = 1min;
/// How often the work still waiting is looked in on.
constexpr auto kWatchInterval = 200ms;

bool IsDue(const std::optional<std::chrono::steady_clock::time_point>& last,
           std::chrono::steady_clock::time_point now) {
    return !last || now - *last >= kLogInterval;
}

double Seconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

std::exception_ptr RunAtomically(Sql& sql, const Database::Work& work) {
    std::exception_ptr failure;
    sql.Execute("SAVEPOINT job");
    try {
        work(sql);
    } catch (const TransactionConflict&) {
        // It has broken off the whole transaction, with the locks that earlier jobs hold: the batch is tried again.
        throw;
    } catch (...) {
        failure = std::current_exception();
        sql.Execute("ROLLBACK TO SAVEPOINT job");
    }
    sql.Execute("RELEASE SAVEPOINT job");
    return failure;
}

std::string Checked(std::string location) {
    Sql::CheckFile(location);
    return location;
}

}  // namespace

Database::Database(std::string location, Dispatcher dispatch)
    : location(Checked(std::move(location))),
      dispatch(std::move(dispatch)),
      sql(this->location),
      thread([this](std::stop_token stop) { Serve(stop); }),
      watcher([this](std::stop_token stop) { Watch(stop); }) {}

Database::~Database() = default;

void Database::Migrate(std::string_view component, const std::vector<SchemaVersion>& versions) {
    const auto update = [&](Sql& sql) {
        sql.LockSchema();
        sql.Execute("CREATE TABLE IF NOT EXISTS schema_versions (component TEXT PRIMARY KEY, version BIGINT NOT NULL)");
        const size_t current =
            sql.Value<size_t>("SELECT version FROM schema_versions WHERE component = ?", component).value_or(0);
        if (current > versions.size()) {
            // Its log may hold what it has written last, which this server must not fold in.
            sql.LeaveLogAsItIs();
            throw NewerDatabase(fmt::format("The database's {} tables are from a newer server", component));
        }
        if (current == versions.size()) return;
        for (size_t version = current; version < versions.size(); ++version) {
            for (const Statement statement : versions[version]) sql.Execute(statement);
        }
        sql.Execute(
            "INSERT INTO schema_versions VALUES (?, ?) ON CONFLICT (component) DO UPDATE SET version = "
            "excluded.version",
            component, versions.size());
    };
    const auto migrate = [&](Sql& sql) {
        try {
            update(sql);
        } catch (const SchemaConflict& conflict) {
            // Tables that no server of ours made: an SQLite file of something else.
            if (Sql::IsPostgres(location)) throw;
            // What was undone still ends in the log, and the file stays as it came.
            sql.LeaveLogAsItIs();
            throw DamagedDatabase(
                fmt::format("The database {} holds tables of another kind: {}", location, conflict.what()));
        }
    };
    std::vector<Job> batch{{.work = migrate}};
    Commit(batch);
    if (batch.front().failure) std::rethrow_exception(batch.front().failure);
}

void Database::Run(Work work, Completion done) {
    Run(Claim{}, std::move(work), std::move(done));
}

void Database::Run(Claim claim, Work work, Completion done) {
    {
        const std::scoped_lock lock(queueMutex);
        queue.push_back({std::move(claim), std::move(work), std::move(done)});
        ++unanswered;
    }
    queueFilled.notify_one();
    workQueued.notify_one();
}

void Database::LockClaimsWith(Statement statement) {
    const std::scoped_lock lock(queueMutex);
    lockClaims = statement;
}

void Database::Close() {
    thread = {};
    watcher = {};
}

void Database::Serve(std::stop_token stop) {
    for (auto batch = TakeBatch(stop); !batch.empty(); batch = TakeBatch(stop)) {
        {
            const std::scoped_lock lock(waitsMutex);
            for (const Job& job : batch) waits.committing.push_back(job.queued);
        }
        Commit(batch);
        Answered(batch);
        // The jobs go too, so that what they have captured is released on the thread that it came from.
        dispatch([finished = std::move(batch)] {
            for (const Job& job : finished) job.done(job.failure);
        });
    }
}

std::vector<Database::Job> Database::TakeBatch(std::stop_token stop) {
    std::unique_lock lock(queueMutex);
    queueFilled.wait(lock, stop, [this] { return !queue.empty(); });
    std::vector<Job> batch;
    for (; !queue.empty() && batch.size() < kMaxBatch; queue.pop_front()) batch.push_back(std::move(queue.front()));
    return batch;
}

void Database::Answered(const std::vector<Job>& batch) {
    const auto now = Clock::now();
    {
        const std::scoped_lock lock(queueMutex);
        unanswered -= batch.size();
    }
    {
        const std::scoped_lock lock(waitsMutex);
        waits.committing.clear();
        for (const Job& job : batch) {
            if (now - job.queued < kLongWait) continue;
            ++waits.longWaits;
            waits.longest = std::max(waits.longest, now - job.queued);
        }
    }
    LogLongWaits();
}

void Database::Watch(std::stop_token stop) {
    std::unique_lock lock(queueMutex);
    // An idle server, such as the one inside the game, is not woken.
    while (workQueued.wait(lock, stop, [this] { return unanswered > 0; })) {
        if (workQueued.wait_for(lock, stop, kWatchInterval, [&] { return stop.stop_requested(); })) return;
        lock.unlock();
        LogLongWaits();
        lock.lock();
    }
}

void Database::LogLongWaits() {
    const auto now = Clock::now();
    const std::scoped_lock lock(waitsMutex);
    if (!IsDue(waits.lastLogged, now)) return;
    // Work still waiting counts as it stands; it counts again, with all of its wait, once it is answered.
    std::uint64_t longWaits = waits.longWaits;
    Clock::duration longest = waits.longest;
    const auto count = [&](Clock::time_point queued) {
        if (now - queued < kLongWait) return false;
        ++longWaits;
        longest = std::max(longest, now - queued);
        return true;
    };
    size_t waiting = waits.committing.size();
    for (const Clock::time_point queued : waits.committing) count(queued);
    {
        const std::scoped_lock queueLock(queueMutex);
        waiting += queue.size();
        // In the order queued, so the longest waits come first.
        for (const Job& job : queue) {
            if (!count(job.queued)) break;
        }
    }
    if (longWaits == 0) return;
    Log().warn("The database is falling behind: {} {} over a second for it{}, the longest {:.1f} s, and {} {} now",
               longWaits, longWaits == 1 ? "job waited" : "jobs waited",
               waits.lastLogged ? " since this was last logged" : "", Seconds(longest), waiting,
               waiting == 1 ? "is waiting" : "are waiting");
    waits.longWaits = 0;
    waits.longest = {};
    waits.lastLogged = now;
}

void Database::BeginTransaction() {
    try {
        if (sql) return sql->Begin();
    } catch (const std::exception&) {
        // The connection may have been dropped while it was idle; a fresh one decides.
    }
    sql.emplace(location);
    sql->Begin();
}

void Database::Commit(std::vector<Job>& batch) {
    const std::scoped_lock lock(connectionMutex);
    if (TryCommit(batch)) return;
    // The batch held locks for many players at once, and so may meet the other server again. A job at a time holds
    // only its own player's. The first waits, so that the two that met do not meet again at once, and so does a job
    // each time that it meets another.
    for (size_t i = 0; i < batch.size(); ++i) {
        for (int attempt = 1;; ++attempt) {
            if (i == 0 || attempt > 1) WaitToTryAgain(attempt);
            NoteRetry();
            if (TryCommit({&batch[i], 1}) || attempt == kMaxRetries) break;
        }
    }
}

bool Database::TryCommit(std::span<Job> jobs) {
    try {
        BeginTransaction();
        LockClaims(jobs);
        for (Job& job : jobs) {
            if (!job.failure) job.failure = RunAtomically(*sql, job.work);
        }
        sql->Execute("COMMIT");
    } catch (const TransactionConflict&) {
        for (Job& job : jobs) job.failure = std::current_exception();
        try {
            sql->Rollback();
        } catch (const std::exception&) {
            // A fresh connection starts afresh.
            sql.reset();
        }
        return false;
    } catch (const std::exception&) {
        for (Job& job : jobs) job.failure = std::current_exception();
        sql.reset();
    }
    return true;
}

void Database::LockClaims(std::span<Job> jobs) {
    for (Job& job : jobs) job.failure = nullptr;
    if (std::ranges::none_of(jobs, [](const Job& job) { return bool(job.claim); })) return;
    std::vector<std::string> keys;
    sql->Execute("SAVEPOINT claims");
    for (Job& job : jobs) {
        if (!job.claim) continue;
        try {
            std::ranges::move(job.claim(*sql), std::back_inserter(keys));
        } catch (const TransactionConflict&) {
            throw;
        } catch (...) {
            job.failure = std::current_exception();
            // A claim writes nothing, but a statement of it that failed stops PostgreSQL's transaction until this.
            sql->Execute("ROLLBACK TO SAVEPOINT claims");
        }
    }
    sql->Execute("RELEASE SAVEPOINT claims");
    if (keys.empty() || !lockClaims || !sql->IsPostgres()) return;
    std::ranges::sort(keys);
    keys.erase(std::ranges::unique(keys).begin(), keys.end());
    sql->Rows<std::string>(*lockClaims, fmt::format("{}", fmt::join(keys, ",")));
    // Then what no row holds yet, in the same order on every server, each for the rest of the transaction.
    for (const std::string& key : keys) {
        if (key.find(':') != std::string::npos)
            sql->Execute("SELECT pg_advisory_xact_lock(hashtextextended(?, 0))", key);
    }
}

void Database::NoteRetry() {
    ++retries;
    const auto now = Clock::now();
    if (!IsDue(lastRetryLogged, now)) return;
    Log().info(
        "Tried a transaction again after a deadlock or a serialization failure with another server's ({} since the "
        "start)",
        retries.load());
    lastRetryLogged = now;
}

void Database::WaitToTryAgain(int attempt) {
    static thread_local std::minstd_rand random(std::random_device{}());
    const auto longest = std::chrono::duration_cast<std::chrono::microseconds>(kFirstRetryWait * (1 << (attempt - 1)));
    std::this_thread::sleep_for(std::chrono::microseconds(
        std::uniform_int_distribution<std::int64_t>(longest.count() / 4, longest.count())(random)));
}

}  // namespace server
