#include <future>

#include <gmock/gmock.h>

#include "server/storage/Database.h"
#include "server_support/ScratchDatabase.h"

namespace {

using server::Database;
using server::Sql;
using test::Engine;

const Database::SchemaVersion kVersion1 = {"CREATE TABLE notes (id BIGINT PRIMARY KEY)"};
const Database::SchemaVersion kVersion2 = {"ALTER TABLE notes ADD COLUMN body TEXT"};

void RunAtOnce(const std::function<void()>& task) {
    task();
}

std::future<bool> Succeeds(Database& database, Database::Work work) {
    const auto promise = std::make_shared<std::promise<bool>>();
    database.Run(std::move(work), [promise](std::exception_ptr failure) { promise->set_value(!failure); });
    return promise->get_future();
}

Database::Work Insert(std::vector<int> ids) {
    return [ids](Sql& sql) {
        for (const int id : ids) sql.Execute("INSERT INTO notes (id) VALUES (?)", id);
    };
}

class Storage : public testing::TestWithParam<Engine> {
protected:
    test::ScratchDatabase scratch{GetParam()};
    Database database{scratch.Location(), RunAtOnce};
};

INSTANTIATE_TEST_SUITE_P(, Storage, testing::Values(Engine::Sqlite, Engine::Postgres));

TEST_P(Storage, MigrationsRunOnceWhollyAndOnlyForwards) {
    database.Migrate("notes", {kVersion1});
    ASSERT_TRUE(Succeeds(database, Insert({1})).get());
    EXPECT_ANY_THROW(database.Migrate("notes", {kVersion1, kVersion2, {"NOT SQL"}}));
    database.Migrate("notes", {kVersion1, kVersion2});
    database.Migrate("notes", {kVersion1, kVersion2});
    EXPECT_ANY_THROW(database.Migrate("notes", {kVersion1}));

    const auto rows = Sql(scratch.Location()).Rows<int, std::string>("SELECT id, body FROM notes");
    EXPECT_THAT(rows, testing::ElementsAre(std::tuple(1, "")));
}

TEST_P(Storage, AFailedJobIsUndoneAndSparesTheRestOfItsBatch) {
    database.Migrate("notes", {kVersion1});
    std::promise<void> allQueued;
    Succeeds(database, [&](Sql&) { allQueued.get_future().wait(); });
    auto before = Succeeds(database, Insert({1}));
    auto duplicate = Succeeds(database, Insert({2, 1}));
    auto after = Succeeds(database, Insert({3}));
    allQueued.set_value();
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

}  // namespace
