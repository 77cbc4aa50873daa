#include <atomic>
#include <csignal>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Files.h"
#include "server/storage/Sql.h"
#include "server_support/DiskScratch.h"
#include "server_support/HttpClient.h"
#include "server_support/ScratchDatabase.h"
#include "server_support/SocialPlayer.h"

// These start the real tovenmark-server.

namespace {

using namespace protocol;
using test::ChildProcess;
using test::HttpClient;
using testing::HasSubstr;
using testing::Not;

class Program : public testing::Test {
protected:
    /// With no `database`, the server takes it from the environment.
    ChildProcess Start(const std::string& database, const std::vector<std::string>& extra = {},
                       std::optional<test::User> user = std::nullopt) {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tovenmark-server");
        std::vector<std::string> command{program, "--port=0", "--report-port=0", "--time-port=0"};
        if (!database.empty()) command.insert(command.end(), {"--database", database});
        command.insert(command.end(), extra.begin(), extra.end());
        return {command, folder / "server.log", user};
    }

    static std::uint16_t PortOf(const ChildProcess& server) { return std::stoi(server.AwaitLine(", ports ")); }

    /// The exit status of a server that ought to refuse to start. One that starts all the same is stopped at once, and
    /// counts as having ended well.
    static int StatusOfRefusal(ChildProcess& server) {
        for (;; std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
            siginfo_t ended{};
            if (waitid(P_PID, server.Id(), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid != 0) {
                return server.Wait();
            }
            if (server.Output().find(", ports ") != std::string::npos) return server.Stop(SIGTERM);
        }
    }

    test::ScratchFolder folder;
    const std::string sqlite = folder / "server.sqlite";
};

TEST_F(Program, StopsCleanlyAndKeepsNoSecretInItsFilesOrItsLog) {
    ChildProcess server = Start(sqlite);
    const std::uint16_t port = PortOf(server);
    HttpClient client(port);
    const std::string playerId = client.LogIn("device-identifier", "install-secret");
    test::SocialPlayer asha(port, "Asha");
    EXPECT_EQ(asha.http
                  .Post("/notification/setToken",
                        "deviceId=device-identifier&facebookId=" + asha.account.socialId + "&firebaseToken=push-token")
                  .status,
              200u);
    EXPECT_EQ(server.Stop(SIGTERM), 0);

    std::string kept;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) kept += *base::ReadFile(file.path());
    EXPECT_TRUE(kept.find(playerId) != std::string::npos);
    for (const std::string& secret : std::vector<std::string>{
             "install-secret", "device-identifier", "push-token", client.loginToken, client.gameToken,
             asha.account.accessToken, asha.login.token, test::kSocialPassword}) {
        EXPECT_EQ(kept.find(secret), std::string::npos) << secret;
    }
}

TEST_F(Program, RefusesToStartOnABadTokenDocumentOrDatabase) {
    // A token of blanks reaches the server as none, and "--game-token=" would take the next word for one.
    const std::vector<std::string> blankTokens[] = {
        {"--game-token", ""}, {"--game-token", " "},
        {"--game-token=\t "}, {"--game-token", "game", "--game-token", "\n"},
        {"--game-token="},    {"--game-token=", "--listen=127.0.0.1"},
    };
    for (const auto& arguments : blankTokens) {
        ChildProcess server = Start(sqlite, arguments);
        EXPECT_NE(StatusOfRefusal(server), 0) << arguments.back();
        EXPECT_THAT(server.Output(), HasSubstr("A game token may not be empty")) << arguments.back();
    }
    // Set but empty, the variable would count as unset, and the server would take the game's tokens without a word.
    for (const char* variable : {"", " "}) {
        setenv("TOVENMARK_GAME_TOKEN", variable, 1);
        ChildProcess server = Start(sqlite);
        unsetenv("TOVENMARK_GAME_TOKEN");
        EXPECT_NE(StatusOfRefusal(server), 0) << '"' << variable << '"';
        EXPECT_THAT(server.Output(), HasSubstr("A game token may not be empty"));
    }
    // Any other option so written would take the next word for its value too.
    ChildProcess emptyValue = Start(sqlite, {"--store-version=", "--listen=127.0.0.1"});
    EXPECT_NE(StatusOfRefusal(emptyValue), 0);
    EXPECT_THAT(emptyValue.Output(), HasSubstr("An option's value may not be empty"));

    std::ofstream(folder / "bad.json") << "{}";
    ChildProcess badDocument = Start(sqlite, {"--configuration", folder / "bad.json"});
    EXPECT_EQ(badDocument.Wait(), 1);
    EXPECT_THAT(badDocument.Output(), testing::ContainsRegex("bad.json: [A-Za-z]+: is missing"));

    // A server is no place to guess what to do with a player's progress: it stops, and the file stays as it was.
    std::ofstream(sqlite) << "SQLite format 3, or so it says";
    ChildProcess damagedDatabase = Start(sqlite);
    EXPECT_EQ(damagedDatabase.Wait(), 1);
    EXPECT_THAT(damagedDatabase.Output(), HasSubstr("The database " + sqlite + " is damaged"));
    EXPECT_EQ(base::ReadFile(sqlite), "SQLite format 3, or so it says");
    // A file too large to read through at start is still no database.
    std::filesystem::resize_file(sqlite, 65 << 20);
    ChildProcess largeDamagedDatabase = Start(sqlite);
    EXPECT_EQ(largeDamagedDatabase.Wait(), 1);
    EXPECT_THAT(largeDamagedDatabase.Output(), HasSubstr("The database " + sqlite + " is damaged"));
    std::filesystem::remove(sqlite);
    {
        // Kept as most programs keep theirs, which opening it for writing would change.
        server::Sql other(sqlite);
        other.Execute("CREATE TABLE players (name TEXT)");
        other.Value<std::string>("PRAGMA journal_mode = DELETE");
    }
    const auto foreign = base::ReadFile(sqlite);
    ChildProcess foreignDatabase = Start(sqlite);
    EXPECT_EQ(foreignDatabase.Wait(), 1);
    EXPECT_THAT(foreignDatabase.Output(), HasSubstr("The database " + sqlite + " holds tables of another kind"));
    EXPECT_TRUE(base::ReadFile(sqlite) == foreign);

    const std::pair<const char*, const char*> badUrls[] = {
        {"postgresql://me:hunter2@/db?host=/nowhere", "No such file or directory"},
        {"postgresql://me:hunter2@[::1", "cannot be read: end of string reached when looking for matching \"]\""},
        {"postgresql://me:hunter2%zz@localhost/db", "cannot be read: invalid percent-encoded token"},
        {"postgres://me@localhost/db?password=hunter2%zz", "cannot be read: invalid percent-encoded token"},
        {"postgresql://me:hunter2@localhost/db?colour=blue", "cannot be read: invalid URI query parameter: \"colour\""},
        {"postgresql://me:hunter2@localhost:99999/db", "invalid port number"},
        {"mysql://me:hunter2@localhost/db", "The database URL must begin with postgresql:// or postgres://"},
        // SQLite would make a file "me:hunter2@localhost/db" in a folder "postgresql:", or "db" in "file:".
        {"postgresql:/me:hunter2@localhost/db", "The database URL must begin with postgresql:// or postgres://"},
        {"Postgres:me:hunter2@localhost/db", "The database URL must begin with postgresql:// or postgres://"},
        {"file:db?password=hunter2", "The database URL must begin with postgresql:// or postgres://"},
    };
    for (const auto& [url, complaint] : badUrls) {
        ChildProcess badDatabase = Start(url);
        EXPECT_EQ(StatusOfRefusal(badDatabase), 1) << url;
        EXPECT_THAT(badDatabase.Output(), HasSubstr(complaint)) << url;
        EXPECT_THAT(badDatabase.Output(), Not(HasSubstr("hunter2"))) << url;
    }
}

TEST_F(Program, RefusesAnEmptyOrBlankDatabaseInEitherForm) {
    // SQLite takes an empty name for a database that is deleted when it closes, with every account in it.
    for (const char* database : {"", " ", "\t "}) {
        ChildProcess server = Start("", {"--database", database});
        EXPECT_NE(StatusOfRefusal(server), 0) << '"' << database << '"';
        EXPECT_THAT(server.Output(), HasSubstr("--database: The database may not be empty or blank"));

        // Set but empty, the variable would count as unset, and tovenmark.sqlite would be made wherever this started.
        setenv("TOVENMARK_DATABASE", database, 1);
        ChildProcess fromVariable = Start("");
        unsetenv("TOVENMARK_DATABASE");
        EXPECT_NE(StatusOfRefusal(fromVariable), 0) << '"' << database << '"';
        EXPECT_THAT(fromVariable.Output(), HasSubstr("TOVENMARK_DATABASE: The database may not be empty or blank"));
    }
}

TEST_F(Program, RefusesAnOptionsValueThatWouldTakeEffectUnseen) {
    const std::pair<std::vector<std::string>, std::string> refusals[] = {
        {{"--store-version", ""}, "--store-version: An option's value may not be empty"},
        {{"--report-days", ""}, "--report-days: An option's value may not be empty"},
        {{"--connections-per-address", ""}, "--connections-per-address: An option's value may not be empty"},
        {{"--listen", ""}, "--listen: An option's value may not be empty"},
        {{"--report-rate", "0"}, "--report-rate: 0 must be a number more than 0"},
        {{"--poll-seconds", "0"}, "--poll-seconds: 0 must be a number more than 0"},
        {{"--poll-seconds", "inf"}, "--poll-seconds: inf must be a number more than 0"},
        {{"--report-burst", "0.5"}, "--report-burst: 0.5 must be a number from 1 to 1000000000"},
        // The listener takes an address as it stands.
        {{"--listen", "localhost"}, "--listen: localhost is no numeric address: give one such as 127.0.0.1"},
        {{"--listen", "[::1]"},
         "--listen: [::1] is no numeric address: give one such as 127.0.0.1 or 0.0.0.0, or "
         "for IPv6 ::1 or :: (without brackets)"},
    };
    for (const auto& [arguments, complaint] : refusals) {
        ChildProcess server = Start(sqlite, arguments);
        EXPECT_NE(StatusOfRefusal(server), 0) << arguments.front();
        EXPECT_THAT(server.Output(), HasSubstr(complaint));
        EXPECT_THAT(server.Output(), Not(HasSubstr("179769")));
    }
}

/// The server run as an ordinary user, for whom a folder's permissions hold.
std::optional<test::User> OrdinaryUser() {
    const passwd* nobody = geteuid() == 0 ? getpwnam("nobody") : nullptr;
    if (!nobody) return std::nullopt;
    return test::User{nobody->pw_uid, nobody->pw_gid};
}

TEST_F(Program, NamesTheFileAndWhatIsWrongWithItWhereSqliteCannotOpenOrWriteIt) {
    // Where an ordinary user may reach it.
    const test::ScratchFolder place("/tmp");
    chmod(place.Path().c_str(), 0777);
    const std::string closed = place / "closed";
    std::filesystem::create_directory(closed);
    std::ofstream(closed + "/server.sqlite");
    chmod((closed + "/server.sqlite").c_str(), 0666);
    chmod(closed.c_str(), 0555);
    const std::string shut = place / "shut";
    std::filesystem::create_directory(shut);
    chmod(shut.c_str(), 0);

    const std::pair<std::string, std::string> cases[] = {
        {place / "gone/server.sqlite", "cannot be made: there is no folder " + place / "gone"},
        {closed + "/new.sqlite", "cannot be made: its folder " + closed + " may not be written"},
        {closed + "/server.sqlite", "cannot be written: its folder " + closed +
                                        " may not be written, and the database "
                                        "keeps its log (the -wal and -shm files) beside it"},
        {shut + "/server.sqlite", "cannot be opened: its folder " + shut + " may not be entered"},
    };
    for (const auto& [database, complaint] : cases) {
        ChildProcess server = Start(database, {}, OrdinaryUser());
        EXPECT_EQ(server.Wait(), 1) << database;
        EXPECT_THAT(server.Output(), HasSubstr("The database " + database + " " + complaint)) << database;
    }
    chmod(closed.c_str(), 0755);
    chmod(shut.c_str(), 0755);
    EXPECT_FALSE(std::filesystem::exists(closed + "/new.sqlite"));
    EXPECT_FALSE(std::filesystem::exists(closed + "/server.sqlite-wal"));
}

TEST_F(Program, NamesTheDatabaseThatItRunsOn) {
    // A relative path is told as the file that it led to.
    const std::string relative = std::filesystem::relative(sqlite).string();
    ASSERT_FALSE(relative.starts_with('/'));
    ChildProcess onSqlite = Start(relative);
    EXPECT_EQ(onSqlite.AwaitLine("Database: "), "the SQLite file " + sqlite);
    EXPECT_EQ(onSqlite.Stop(SIGTERM), 0);

    const test::ScratchDatabase cluster(test::Engine::Postgres, test::Reach::Loopback);
    const std::string port = std::to_string(cluster.Port());
    ChildProcess onPostgres = Start("postgresql://test:hunter2@127.0.0.1:" + port + "/postgres");
    EXPECT_EQ(onPostgres.AwaitLine("Database: "), "postgresql://test:…@127.0.0.1:" + port + "/postgres");
    EXPECT_EQ(onPostgres.Stop(SIGTERM), 0);
    EXPECT_THAT(onPostgres.Output(), Not(HasSubstr("hunter2")));

    // An address that names no database reaches PostgreSQL's default, which PGDATABASE sets, and the log tells it.
    setenv("PGDATABASE", "postgres", 1);
    ChildProcess onDefault = Start("postgresql:///?host=" + cluster.SocketFolder() + "&port=" + port + "&user=test");
    unsetenv("PGDATABASE");
    EXPECT_THAT(onDefault.AwaitLine("Database: "),
                testing::MatchesRegex("postgresql://test@/postgres\\?host=%2Ftmp%2Ftovenmark-[^&]+&port=" + port));
    EXPECT_EQ(onDefault.Stop(SIGTERM), 0);
}

TEST_F(Program, StartsAndServesOnEveryFormOfAPostgresAddressThatTheDocsShow) {
    const test::ScratchDatabase cluster(test::Engine::Postgres, test::Reach::Loopback);
    server::Sql(cluster.Location()).Execute("CREATE DATABASE tovenmark");
    const std::string port = std::to_string(cluster.Port());
    // Where the address names no port, PostgreSQL's own default stands, which PGPORT sets.
    setenv("PGPORT", port.c_str(), 1);
    const std::string forms[] = {
        "postgresql://test@127.0.0.1:" + port + "/tovenmark",
        "postgres://test@127.0.0.1:" + port + "/tovenmark",
        "postgresql://test@localhost:" + port + "/tovenmark",
        "postgresql://test@localhost/tovenmark",
        "postgres://test@127.0.0.1/tovenmark",
        "postgresql://test@localhost:" + port + "/tovenmark?sslmode=disable",
        "postgres://test@localhost/tovenmark?connect_timeout=10&application_name=tovenmark%20server",
        "postgresql://test:se%20cr%40t@127.0.0.1:" + port + "/tovenmark",
        "postgresql:///tovenmark?host=" + cluster.SocketFolder() + "&user=test",
        "postgresql://test@/tovenmark?host=" + cluster.SocketFolder() + "&options=-c%20statement_timeout%3D5000",
    };
    int saves = 0;
    for (const std::string& form : forms) {
        for (const bool isInVariable : {false, true}) {
            if (isInVariable) setenv("TOVENMARK_DATABASE", form.c_str(), 1);
            ChildProcess server = Start(isInVariable ? "" : form);
            unsetenv("TOVENMARK_DATABASE");
            HttpClient client(PortOf(server));
            client.LogIn("phone");
            const std::string record = fmt::format("save {} through {}", ++saves, form);
            client.Call(SetPlayerData{"LastLogin", 1, record, saves});
            EXPECT_EQ(client.Call(GetAttachment{"LastLogin"}).attachment, record);
            EXPECT_EQ(server.Stop(SIGTERM), 0) << form;
        }
    }
    unsetenv("PGPORT");
}

TEST(Benchmark, ScratchFolderOfARunStoppedBySigtermOrCtrlCIsRemoved) {
    for (const int signal : {SIGTERM, SIGINT}) {
        int paths[2];
        ASSERT_EQ(pipe(paths), 0);
        const pid_t run = fork();
        if (run == 0) {
            // As a benchmark does: its server runs in the folder while the run goes on.
            try {
                const test::ScratchFolder folder;
                const ChildProcess server = test::StartServerProgram(folder.Path(), {});
                test::RemoveWhenStopped(folder.Path());
                server.AwaitLine(", ports ");
                const std::string line = folder.Path() + "\n";
                if (write(paths[1], line.data(), line.size()) < 0) _exit(1);
                for (;;) pause();
            } catch (...) {
                _exit(1);
            }
        }
        close(paths[1]);
        std::string folder;
        for (char c = 0; read(paths[0], &c, 1) == 1 && c != '\n';) folder += c;
        close(paths[0]);
        ASSERT_TRUE(std::filesystem::exists(folder + "/server.sqlite")) << folder;
        kill(run, signal);
        int status = 0;
        ASSERT_EQ(waitpid(run, &status, 0), run);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_FALSE(std::filesystem::exists(folder)) << strsignal(signal);
    }
}

TEST_F(Program, LeavesADamagedDatabaseThatItRefusesWithoutALogBesideIt) {
    {
        server::Sql database(sqlite);
        database.Execute("CREATE TABLE schema_versions (component TEXT PRIMARY KEY, version BIGINT NOT NULL)");
        database.Execute("CREATE TABLE notes (body TEXT)");
        for (int i = 0; i < 500; ++i) database.Execute("INSERT INTO notes VALUES (?)", std::string(200, 'n'));
    }
    ASSERT_FALSE(std::filesystem::exists(sqlite + "-wal"));
    {
        // A page of the table, torn.
        std::fstream file(sqlite, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(3 * 4096);
        file << std::string(3000, 'U');
    }
    const auto damaged = base::ReadFile(sqlite);
    ChildProcess server = Start(sqlite);
    EXPECT_EQ(server.Wait(), 1);
    EXPECT_THAT(server.Output(), HasSubstr("The database " + sqlite + " is damaged"));
    EXPECT_TRUE(base::ReadFile(sqlite) == damaged);
    EXPECT_FALSE(std::filesystem::exists(sqlite + "-wal"));
    EXPECT_FALSE(std::filesystem::exists(sqlite + "-shm"));
}

TEST_F(Program, RefusesToStartOnALinkThatLeadsToNoDatabaseAndLeavesIt) {
    const std::string gone = folder / "gone/server.sqlite";
    const std::pair<std::string, std::string> links[] = {
        {sqlite, "is a link that leads round in a loop"},
        {gone, "is a link to " + gone + ", where no file can be made"},
    };
    for (const auto& [target, complaint] : links) {
        std::filesystem::remove(sqlite);
        std::filesystem::create_symlink(target, sqlite);
        ChildProcess server = Start(sqlite);
        EXPECT_EQ(server.Wait(), 1);
        EXPECT_THAT(server.Output(), HasSubstr("The database " + sqlite + " " + complaint));
        EXPECT_EQ(std::filesystem::read_symlink(sqlite).string(), target);
    }
}

TEST_F(Program, TakesATokenWithoutTheBlanksThatAHeaderLosesAndStillHelpsBesideABlankVariable) {
    const auto acceptsTrimmed = [](ChildProcess& server) {
        HttpClient client(PortOf(server));
        client.gameToken = "abc";
        EXPECT_NO_THROW(client.LogIn("phone"));
        EXPECT_EQ(server.Stop(SIGTERM), 0);
    };
    ChildProcess fromOption = Start(sqlite, {"--game-token", " abc\t"});
    acceptsTrimmed(fromOption);
    setenv("TOVENMARK_GAME_TOKEN", "\tabc ", 1);
    ChildProcess fromVariable = Start(sqlite);
    unsetenv("TOVENMARK_GAME_TOKEN");
    acceptsTrimmed(fromVariable);

    for (const char* variable : {"", " "}) {
        for (const char* flag : {"--help", "--version"}) {
            setenv("TOVENMARK_GAME_TOKEN", variable, 1);
            ChildProcess server = Start(sqlite, {flag});
            unsetenv("TOVENMARK_GAME_TOKEN");
            EXPECT_EQ(StatusOfRefusal(server), 0) << flag << " \"" << variable << '"';
            EXPECT_THAT(server.Output(), Not(testing::AnyOf(HasSubstr("may not be empty"), HasSubstr(", ports "))))
                << flag;
        }
    }
}

/// A player who saves an ever higher number, padded to the size of a real record, until the server is gone.
class Saver {
public:
    void CheckAndResume(std::uint16_t port, const std::string& deviceId) {
        client.emplace(port);
        client->LogIn(deviceId);
        if (acknowledged == 0) return;
        const std::string stored = client->Call(GetAttachment{"LastLogin"}).attachment;
        EXPECT_GE(std::stoi(stored), acknowledged) << "an acknowledged save was lost";
        EXPECT_TRUE(stored == Record(std::stoi(stored))) << "a save was torn";
    }

    void SaveUntilCutOff(std::atomic<int>& total) {
        try {
            for (;; ++total) {
                const int number = acknowledged + 1;
                client->Call(SetPlayerData{"LastLogin", 1, Record(number), number});
                acknowledged = number;
            }
        } catch (const std::runtime_error&) {
        }
    }

private:
    static std::string Record(int number) { return std::to_string(number) + std::string(4096, 'a' + number % 26); }

    std::optional<HttpClient> client;
    int acknowledged = 0;
};

class Durability : public Program, public testing::WithParamInterface<test::Engine> {};

INSTANTIATE_TEST_SUITE_P(, Durability, testing::Values(test::Engine::Sqlite, test::Engine::Postgres));

TEST_P(Durability, NoAcknowledgedSaveIsLostToSigkill) {
    constexpr int kKills = 15;
    const test::ScratchDatabase database(GetParam());
    std::array<Saver, 8> savers;
    for (int round = 0; round <= kKills; ++round) {
        ChildProcess server = Start(database.Location());
        for (size_t i = 0; i < savers.size(); ++i) savers[i].CheckAndResume(PortOf(server), std::to_string(i));

        std::atomic<int> total = 0;
        std::vector<std::jthread> threads;
        threads.reserve(savers.size());
        for (Saver& saver : savers) threads.emplace_back([&] { saver.SaveUntilCutOff(total); });
        while (total < 20 + 7 * round) std::this_thread::sleep_for(std::chrono::microseconds(100));
        ASSERT_EQ(server.Stop(SIGKILL), 128 + SIGKILL);
    }
}

}  // namespace
