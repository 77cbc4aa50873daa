#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "server/storage/Sql.h"

namespace server {

/// A newer server has written the database, and this one leaves it as it is.
class NewerDatabase : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Does all database work on a thread of its own, in the order given. Whatever has queued up meanwhile shares one
/// transaction, so that a busy server waits for the disk once for many players. A batch locks the rows that its jobs
/// claim before any of them writes, all at once and in one order that every server shares, so that two servers' batches
/// never each hold a row that the other waits for. When PostgreSQL still breaks a transaction off for a deadlock or a
/// serialization failure with another server's, over rows that nobody claims, its jobs are tried again one at a time,
/// each a few times. Work that waits over a second for its answer is logged, at most once a minute, while it still
/// waits too.
class Database {
public:
    using Work = std::function<void(Sql&)>;
    /// Reads, writes nothing, and names the keys of the rows that the work after it locks or changes. Keys hold no
    /// commas. One with a colon names no row but something that none holds yet, such as a unique key that the work
    /// may insert while another server does too: it is locked on its own, after the rows. When the claim throws, that
    /// is the job's failure and its work is not done.
    using Claim = std::function<std::vector<std::string>(Sql&)>;
    /// `failure` is null when the work is committed and on disk. Otherwise none of it has been applied.
    using Completion = std::function<void(std::exception_ptr failure)>;
    /// Hands a task to the thread on which completions are wanted.
    using Dispatcher = std::function<void(std::function<void()>)>;
    using SchemaVersion = std::vector<Statement>;

    /// Throws when the database cannot be opened, and `DamagedDatabase` when an SQLite file is not sound.
    Database(std::string location, Dispatcher dispatch);
    ~Database();

    /// Brings the tables of one component up to date, at start-up. Released versions never change: append another.
    /// Throws `NewerDatabase` when the database has been written by a newer server.
    void Migrate(std::string_view component, const std::vector<SchemaVersion>& versions);

    /// `work` is atomic: when it throws, its changes are undone and nobody else's are.
    void Run(Work work, Completion done);
    /// `claim` runs as the batch starts, and the rows that it names are locked before any job of the batch writes.
    void Run(Claim claim, Work work, Completion done);

    /// Gives how claimed rows are locked on PostgreSQL: `statement` takes their keys, sorted and joined by commas, and
    /// locks their rows in that order. Given once, before any work that claims; SQLite needs none, since a transaction
    /// there holds the only writer's lock from its start.
    void LockClaimsWith(Statement statement);

    /// Finishes the queued work and ends the thread.
    void Close();

    /// Transactions tried again after a deadlock or a serialization failure, since the start.
    std::uint64_t Retries() const { return retries; }

private:
    using Clock = std::chrono::steady_clock;
    struct Job {
        Claim claim;
        Work work;
        Completion done;
        std::exception_ptr failure;
        Clock::time_point queued = Clock::now();
    };
    /// Long waits since the log last spoke of them, and when the batch being committed was queued.
    struct Waits {
        std::optional<Clock::time_point> lastLogged;
        std::uint64_t longWaits = 0;
        Clock::duration longest{};
        std::vector<Clock::time_point> committing;
    };

    void Serve(std::stop_token stop);
    std::vector<Job> TakeBatch(std::stop_token stop);
    void Answered(const std::vector<Job>& batch);
    /// Looks in on the work still waiting too, so that a database that does not move is logged while it does not.
    void Watch(std::stop_token stop);
    void LogLongWaits();
    void BeginTransaction();
    void Commit(std::vector<Job>& batch);
    /// False when PostgreSQL broke the transaction off for a conflict with another, which is undone.
    bool TryCommit(std::span<Job> jobs);
    /// Runs the jobs' claims and locks what they name; a job whose claim fails has its failure.
    void LockClaims(std::span<Job> jobs);
    void NoteRetry();
    /// A random wait, longer with each attempt.
    void WaitToTryAgain(int attempt);

    const std::string location;
    const Dispatcher dispatch;
    std::mutex connectionMutex;
    std::optional<Sql> sql;
    std::mutex queueMutex;
    std::condition_variable_any queueFilled;
    std::deque<Job> queue;
    /// Read by the database thread once it has taken a batch from the queue.
    std::optional<Statement> lockClaims;
    /// Work queued and not yet answered, which the watcher looks in on while there is any.
    size_t unanswered = 0;
    std::condition_variable_any workQueued;
    std::mutex waitsMutex;
    Waits waits;
    std::atomic<std::uint64_t> retries = 0;
    std::optional<Clock::time_point> lastRetryLogged;
    std::jthread thread;
    std::jthread watcher;
};

}  // namespace server
