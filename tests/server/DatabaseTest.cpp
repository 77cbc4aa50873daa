/*
 * Runs migrations and jobs through Database on scratch SQLite and PostgreSQL databases, and checks
 * what stays stored, what is tried again and what is logged. Jobs run on a thread other than the
 * test's, and Succeeds turns each completion callback into a future that the test can wait on. To
 * get several jobs into one batch, a test first queues a job that blocks, queues the rest behind
 * it and then lets go. Stored rows are read back over a separate Sql connection, so only committed
 * work shows.
 */
#include <atomic>
#include <future>
#include <thread>

#include <gmock/gmock.h>

#include "server/storage/Database.h"
#include "server_support/LogCapture.h"
#include "server_support/ScratchDatabase.h"

namespace {

using server::Database;
using server::Sql;
using test::Engine;

const Database::SchemaVersion kVersion1 = {"CREATE TABLE notes (id BIGINT PRIMARY KEY)"};
const Database::SchemaVersion kVersion2 = {"ALTER TABLE notes ADD COLUMN body TEXT"};

// Runs the task on whichever thread hands it over, so a test blocked on a future needs no event
// loop to have it fulfilled.
void RunAtOnce(const std::function<void()>& task) {
    task();
}

// The future gives true when the callback gets a null exception_ptr. The callback shares ownership
// of the promise, so a caller may drop the future, as the tests do with their blocking jobs.
std::future<bool> Succeeds(Database& database, Database::Work work) {
    const auto promise = std::make_shared<std::promise<bool>>();
    database.Run(std::move(work), [promise](std::exception_ptr failure) { promise->set_value(!failure); });
    return promise->get_future();
}

// One statement per id, in the order given, so a later id can fail after earlier ones have been
// written.
Database::Work Insert(std::vector<int> ids) {
    return [ids](Sql& sql) {
        for (const int id : ids) sql.Execute("INSERT INTO notes (id) VALUES (?)", id);
    };
}

class Storage : public testing::TestWithParam<Engine> {
protected:
    // Declared before the Database that uses it, and so destroyed after it.
    test::ScratchDatabase scratch{GetParam()};
    Database database{scratch.Location(), RunAtOnce};
};

INSTANTIATE_TEST_SUITE_P(, Storage, testing::Values(Engine::Sqlite, Engine::Postgres));

TEST_P(Storage, MigrationsRunOnceWhollyAndOnlyForwards) {
    database.Migrate("notes", {kVersion1});
    ASSERT_TRUE(Succeeds(database, Insert({1})).get());
    // The second version is valid and the third is not. The second must be undone with it, or the
    // next call would add the body column twice and throw.
    EXPECT_ANY_THROW(database.Migrate("notes", {kVersion1, kVersion2, {"NOT SQL"}}));
    database.Migrate("notes", {kVersion1, kVersion2});
    database.Migrate("notes", {kVersion1, kVersion2});
    // A list shorter than what has already been applied is refused.
    EXPECT_ANY_THROW(database.Migrate("notes", {kVersion1}));

    // The row dates from before the body column, so its body is NULL, which is read here as an
    // empty string.
    const auto rows = Sql(scratch.Location()).Rows<int, std::string>("SELECT id, body FROM notes");
    EXPECT_THAT(rows, testing::ElementsAre(std::tuple(1, "")));
}

TEST_P(Storage, AFailedJobIsUndoneAndSparesTheRestOfItsBatch) {
    database.Migrate("notes", {kVersion1});
    std::promise<void> allQueued;
    // Holds the database thread until the three inserts are queued behind it.
    Succeeds(database, [&](Sql&) { allQueued.get_future().wait(); });
    auto before = Succeeds(database, Insert({1}));
    // Row 2 goes in, then 1 collides with the row of the job before. The whole job is undone, so
    // only 1 and 3 remain.
    auto duplicate = Succeeds(database, Insert({2, 1}));
    auto after = Succeeds(database, Insert({3}));
    allQueued.set_value();
    // The results are read only after this, so Close must not drop jobs still queued.
    database.Close();

    EXPECT_TRUE(before.get());
    EXPECT_FALSE(duplicate.get());
    EXPECT_TRUE(after.get());
    EXPECT_THAT(Sql(scratch.Location()).Rows<int>("SELECT id FROM notes ORDER BY id"),
                testing::ElementsAre(std::tuple(1), std::tuple(3)));
}

TEST(PostgresStorage, CarriesOnAfterTheDatabaseRestarts) {
    test::ScratchDatabase scratch(Engine::Postgres);
    Database database(scratch.Location(), RunAtOnce);
    database.Migrate("notes", {kVersion1});
    scratch.RestartPostgres();
    EXPECT_TRUE(Succeeds(database, Insert({1})).get());
}

TEST(PostgresStorage, ABatchBrokenOffForADeadlockIsTriedAgainWithoutLosingAJob) {
    test::ScratchDatabase scratch(Engine::Postgres);
    Database first(scratch.Location(), RunAtOnce);
    Database second(scratch.Location(), RunAtOnce);
    first.Migrate("notes", {kVersion1});
    second.Migrate("notes", {kVersion1});
    // FOR UPDATE locks only rows that exist, so both must be committed before the jobs cross.
    ASSERT_TRUE(Succeeds(first, Insert({1, 2})).get());

    // Each server locks one row, and once both have, asks for the other's: one of them must give way.
    std::atomic<int> locked = 0;
    // Neither job asks for its second row until both hold their first. The count is never reset: a
    // job run again raises it from 2 to 3 and passes straight through, where a fresh meeting would
    // wait for a partner that may have finished.
    const auto lockBoth = [&](int mine, int theirs) {
        return [&, mine, theirs](Sql& sql) {
            sql.Value<int>("SELECT id FROM notes WHERE id = ? FOR UPDATE", mine);
            for (++locked; locked < 2;) std::this_thread::yield();
            sql.Value<int>("SELECT id FROM notes WHERE id = ? FOR UPDATE", theirs);
        };
    };
    std::promise<void> allQueued;
    Succeeds(first, [&](Sql&) { allQueued.get_future().wait(); });
    // Shares the batch that meets the deadlock, and would find its own row the second time were that kept.
    auto before = Succeeds(first, Insert({3}));
    auto firstLocks = Succeeds(first, lockBoth(1, 2));
    allQueued.set_value();
    auto secondLocks = Succeeds(second, lockBoth(2, 1));

    EXPECT_TRUE(firstLocks.get());
    EXPECT_TRUE(secondLocks.get());
    EXPECT_TRUE(before.get());
    // Either server may be the one broken off, so only the sum is certain.
    EXPECT_GE(first.Retries() + second.Retries(), 1u);
    EXPECT_THAT(Sql(scratch.Location()).Rows<int>("SELECT id FROM notes ORDER BY id"),
                testing::ElementsAre(std::tuple(1), std::tuple(2), std::tuple(3)));
}

TEST(SqliteStorage, WorkThatWaitsLongIsLoggedAtMostOnceAMinute) {
    const test::LogCapture log;
    test::ScratchDatabase scratch(Engine::Sqlite);
    Database database(scratch.Location(), RunAtOnce);
    const auto slowRound = [&] {
        std::promise<void> started;
        Succeeds(database, [&](Sql&) {
            started.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        });
        // The slow job must be running before the others are queued, so that they wait out nearly
        // all of its 1.1 s.
        started.get_future().wait();
        std::vector<std::future<bool>> waiting;
        for (int i = 0; i < 3; ++i) waiting.push_back(Succeeds(database, [](Sql&) {}));
        for (auto& job : waiting) EXPECT_TRUE(job.get());
    };
    slowRound();
    // The slow job and those behind it, as many as had waited a second when the log looked.
    EXPECT_THAT(log.Text(), testing::ContainsRegex("The database is falling behind: [1-4] jobs? waited over a second "
                                                   "for it, the longest 1\\.[0-9] s, and [1-4] (is|are) waiting now"));
    // A second round within the same minute must add no line: the first and last matches are then
    // at one position.
    slowRound();
    EXPECT_EQ(log.Text().find("falling behind"), log.Text().rfind("falling behind"));
}

TEST(SqliteStorage, ADatabaseThatIsHeldUpIsLoggedWhileItIs) {
    const test::LogCapture log;
    test::ScratchDatabase scratch(Engine::Sqlite);
    Database database(scratch.Location(), RunAtOnce);
    database.Migrate("notes", {kVersion1});
    // Another server's process on the same file holds the writer's lock, and the work cannot begin.
    Sql other(scratch.Location());
    other.Begin();
    auto held = Succeeds(database, Insert({1}));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Polls while the lock is still held, so the line has to come before the job can finish. The
    // deadline turns a missing line into a failure, not a hang.
    while (log.Text().find("falling behind") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_THAT(log.Text(), testing::ContainsRegex("The database is falling behind: 1 job waited over a second for "
                                                   "it, the longest 1\\.[0-9] s, and 1 is waiting now"));
    // The lock goes before the wait below, since the held insert cannot finish without it.
    other.Rollback();
    EXPECT_TRUE(held.get());
}

}  // namespace
