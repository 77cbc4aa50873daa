#include "server/storage/Database.h"

#include <fmt/format.h>

namespace server {
namespace {

/// Bounds how long the first job of a batch waits for its answer.
constexpr size_t kMaxBatch = 256;

std::exception_ptr RunAtomically(Sql& sql, const Database::Work& work) {
    std::exception_ptr failure;
    sql.Execute("SAVEPOINT job");
    try {
        work(sql);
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
      thread([this](std::stop_token stop) { Serve(stop); }) {}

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
    {
        const std::scoped_lock lock(queueMutex);
        queue.push_back({std::move(work), std::move(done)});
    }
    queueFilled.notify_one();
}

void Database::Close() {
    thread = {};
}

void Database::Serve(std::stop_token stop) {
    for (auto batch = TakeBatch(stop); !batch.empty(); batch = TakeBatch(stop)) {
        Commit(batch);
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
    try {
        BeginTransaction();
        for (Job& job : batch) job.failure = RunAtomically(*sql, job.work);
        sql->Execute("COMMIT");
    } catch (const std::exception&) {
        for (Job& job : batch) job.failure = std::current_exception();
        sql.reset();
    }
}

}  // namespace server
