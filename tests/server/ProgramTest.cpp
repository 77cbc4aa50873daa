#include <atomic>
#include <csignal>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "base/Files.h"
#include "server/storage/Sql.h"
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
    ChildProcess Start(const std::string& database, const std::vector<std::string>& extra = {}) {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tovenmark-server");
        std::vector<std::string> command{program, "--port=0", "--report-port=0", "--time-port=0"};
        if (!database.empty()) command.insert(command.end(), {"--database", database});
        command.insert(command.end(), extra.begin(), extra.end());
        return {command, folder / "server.log"};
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
    };
    for (const auto& [url, complaint] : badUrls) {
        ChildProcess badDatabase = Start(url);
        EXPECT_EQ(badDatabase.Wait(), 1) << url;
        EXPECT_THAT(badDatabase.Output(), HasSubstr(complaint)) << url;
        EXPECT_THAT(badDatabase.Output(), Not(HasSubstr("hunter2"))) << url;
    }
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
