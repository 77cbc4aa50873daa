#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <set>

#include <gmock/gmock.h>

#include "base/Files.h"
#include "platform/device/PrivateFile.h"
#include "platform/net/BackendClient.h"
#include "platform/net/SocialClient.h"
#include "platform/net/TelemetryFile.h"
#include "platform/net/WebClient.h"
#include "protocol/SocialOperations.h"
#include "server/Server.h"
#include "server/storage/Sql.h"
#include "server_support/ScratchFolder.h"

namespace {

using namespace std::chrono_literals;
using engine::Backend;
using engine::BackendError;
using engine::HttpReply;
using platform::ServerAddress;
using testing::ElementsAre;
using testing::HasSubstr;
using Port = engine::ServerPath::Port;

TEST(ServerAddress, TakesAHostOrAUrl) {
    const struct {
        const char *text, *time, *socket;
        bool isExposed;
    } cases[] = {
        {"localhost", "http://localhost:5005/t", "ws://localhost:4000/s", false},
        {"::1", "http://[::1]:5005/t", "ws://[::1]:4000/s", false},
        {"10.0.0.2", "http://10.0.0.2:5005/t", "ws://10.0.0.2:4000/s", true},
        {"127.0.0.1:81", "http://127.0.0.1:81/t", "ws://127.0.0.1:81/s", false},
        {"ws://example.org", "http://example.org:80/t", "ws://example.org:80/s", true},
        {"https://example.org/carrom/", "https://example.org:443/carrom/t", "wss://example.org:443/carrom/s", false},
        {"wss://example.org:8443", "https://example.org:8443/t", "wss://example.org:8443/s", false},
    };
    std::set<std::string> folders;
    for (const auto& [text, time, socket, isExposed] : cases) {
        const ServerAddress address = ServerAddress::Parse(text).value();
        EXPECT_EQ(address.Url({Port::Time, "/t"}).toString().toStdString(), time);
        EXPECT_EQ(address.SocketUrl("/s").toString().toStdString(), socket);
        EXPECT_EQ(address.IsExposed(), isExposed) << text;
        EXPECT_THAT(address.FolderName(), testing::Not(HasSubstr("/")));
        folders.insert(address.FolderName());
    }
    EXPECT_EQ(folders.size(), std::size(cases) - 1) << "only localhost and ::1 are one server";
    for (const char* text : {"", "two words", "file:///etc", "host:99999", "https://me:secret@host", "host?a=1"}) {
        EXPECT_FALSE(ServerAddress::Parse(text)) << text;
    }
}

TEST(TelemetryFile, WritesALineForEachEventAndStaysWithinItsLimit) {
    constexpr size_t kLimit = 1000;
    const test::ScratchFolder folder;
    platform::TelemetryFile telemetry(folder / "events", kLimit);
    for (int i = 0; i < 100; ++i) {
        telemetry.LogEvent(engine::Telemetry::Channel::Analytics, "Two\nlines",
                           {{"z", std::to_string(i)}, {"a", "\""}});
    }
    const std::string latest = base::ReadFile(folder / "events").value();
    EXPECT_LE(latest.size(), kLimit);
    EXPECT_LE(base::ReadFile(folder / "events.1").value().size(), kLimit);
    EXPECT_THAT(latest, testing::EndsWith(R"("name":"Two\nlines","parameters":{"z":"99","a":"\""}})"
                                          "\n"));
}

/// Clients whose answers wait in a list, as they wait for the game's next frame.
class Clients : public testing::Test {
protected:
    void Connect(protocol::Ports ports) {
        link.emplace(ServerAddress::Loopback(ports), [this](auto action) { posted.push_back(action); });
        backend.emplace(*link, folder / "state/secret");
        web.emplace(*link);
    }

    void Settle() {
        for (const QDeadlineTimer deadline(60s); link->IsBusy() && !deadline.hasExpired();) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        for (const auto& action : std::exchange(posted, {})) action();
    }

    /// An answer that notes `label`, or the error's code, in `heard`.
    template <class... Reply>
    Backend::Answer<Reply...> Note(std::string label) {
        return {[this, label](const Reply&...) { heard.push_back(label); },
                [this](const BackendError& error) { heard.push_back(std::to_string(error.code)); }};
    }

    int argumentCount = 0;
    QCoreApplication application{argumentCount, nullptr};
    test::ScratchFolder folder;
    std::vector<std::function<void()>> posted;
    std::vector<std::string> heard;
    std::optional<platform::ServerLink> link;
    std::optional<platform::BackendClient> backend;
    std::optional<platform::WebClient> web;
};

class RealServer : public Clients {
protected:
    RealServer() { Restart(); }

    void Restart() {
        Connect(server.Ports());
        backend->Connect("game");
    }

    std::string LogIn(const std::string& deviceId, bool isAppleId = false) {
        std::string id;
        backend->LoginWithDevice({deviceId, "ANDROID", isAppleId}, {[&](const auto& login) { id = login.playerId; }});
        Settle();
        EXPECT_NE(id, "");
        return id;
    }

    std::string Record() {
        std::string record;
        backend->GetAttachment("LastLogin", {[&](const std::string& text) { record = text; }});
        Settle();
        return record;
    }

    server::Server server{{.ports = {0, 0, 0}, .database = folder / "server.sqlite", .gameTokens = {"game"}}};
};

TEST_F(RealServer, AGuestNeedsTheInstallationsSecretAndAnAppleIdDoesNot) {
    const std::string guest = LogIn("phone");
    const std::string apple = LogIn("apple", true);
    Restart();
    EXPECT_EQ(LogIn("phone"), guest);
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(folder / "state/secret").permissions(), perms::owner_read | perms::owner_write);

    std::filesystem::remove(folder / "state/secret");
    EXPECT_NE(LogIn("phone"), guest);
    EXPECT_EQ(LogIn("apple", true), apple);
}

TEST_F(RealServer, ABurstOfSavesIsAnsweredInOrderAndLosesNoGrant) {
    const std::string receipt = R"({"TransactionID":"T"})";
    LogIn("phone");
    backend->GetAttachment("LastLogin", Note<std::string>("read"));
    backend->RedeemReceipt(receipt, Note<>("redeemed"));
    backend->SetPlayerData({"LastLogin", 1, "one", {"T"}}, Note<>("one"));
    backend->SetPlayerData({"LastLogin", 1, "two"}, Note<>("two"));
    backend->SetPlayerData({"LastLogin", 1, "three"}, {});
    backend->RedeemReceipt(receipt, Note<>("redeemed twice"));
    EXPECT_THAT(heard, testing::IsEmpty());
    EXPECT_EQ(Record(), "three");
    EXPECT_THAT(heard, ElementsAre("7003", "redeemed", "one", "two", "8002"));
}

TEST_F(RealServer, ASaveGoesToThePlayerWhoMadeItEvenWhenTheGameQuits) {
    LogIn("ann");
    backend->LoginWithDevice({"bob", "ANDROID"}, {});
    backend->SetPlayerData({"LastLogin", 1, "ann's"}, {});
    backend->FinishSaves(60s);

    Restart();
    LogIn("bob");
    EXPECT_EQ(Record(), "");
    LogIn("ann");
    EXPECT_EQ(Record(), "ann's");
}

TEST_F(RealServer, ASignOutComesAfterTheSavesMadeWithTheLoginThatItEnds) {
    platform::SocialClient social(*link, folder / "state/social-login",
                                  [this](platform::ServerLink::Request request, engine::Http::Callback done) {
                                      backend->SendInTurn(std::move(request), std::move(done));
                                  });
    const auto signIn = [&](bool createsAccount) {
        social.SignIn({"Asha", "long enough", createsAccount}, [](engine::SocialError) {});
        Settle();
        backend->LoginWithSocialToken(social.CurrentLogin().value().accessToken, Note<Backend::Login>("in"));
        Settle();
    };
    signIn(true);
    // The first is under way and the second waits for it, when the player signs out.
    backend->SetPlayerData({"LastLogin", 1, "one"}, Note<>("one"));
    backend->SetPlayerData({"LastLogin", 1, "two"}, Note<>("two"));
    social.SignOut();
    Settle();
    backend->GetAttachment("LastLogin", Note<std::string>("read"));
    Settle();
    EXPECT_THAT(heard, ElementsAre("in", "one", "two", "1003"));

    signIn(false);
    EXPECT_EQ(Record(), "two");
}

TEST_F(RealServer, FormsAndQueriesArriveUnharmed) {
    const engine::Http::Fields fields{{"account", "a&b=c +d#%41é"}};
    web->PostForm({Port::Reports, "/game/roleReg"}, fields, {});
    web->Get({Port::Reports, "/v1/recharge_relay"}, fields, 60s, {});
    LogIn("phone");
    const std::tuple<std::string> row = R"({"account":"a&b=c +d#%41é"})";
    EXPECT_THAT(server::Sql(folder / "server.sqlite").Rows<std::string>("SELECT fields FROM reports"),
                ElementsAre(row, row));

    HttpReply reply;
    web->PostForm({Port::Game, "/notification/removeToken"}, {{"facebookId", "1"}},
                  [&](const auto& got) { reply = got; });
    Settle();
    EXPECT_EQ(reply.status, 200) << "the login goes with it";
}

TEST_F(Clients, ASignOutWaitsForThePushTokensRemovalMadeWithTheLoginThatItEnds) {
    // The server holds its answer to the removal for a while, and notes what comes meanwhile.
    QTcpServer listener;
    listener.listen(QHostAddress::LocalHost);
    std::vector<std::string> arrived;
    QObject::connect(&listener, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = listener.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&, socket] {
            const std::string request = socket->readAll().toStdString();
            // A body may come on its own.
            if (!request.starts_with("POST ")) return;
            const size_t path = request.find(' ') + 1;
            arrived.push_back(request.substr(path, request.find(' ', path) - path));
            const auto answer = [socket] { socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}"); };
            if (arrived.back() != "/notification/removeToken") return answer();
            QTimer::singleShot(300ms, socket, [&arrived, answer] {
                arrived.push_back("removed");
                answer();
            });
        });
    });
    const std::uint16_t port = listener.serverPort();
    Connect({port, port, port});
    link->loginToken = "the social login's";
    std::filesystem::create_directories(folder / "state");
    ASSERT_TRUE(platform::WritePrivateFile(folder / "state/social-login",
                                           base::ToJson(protocol::SocialLogin{"access", "7", "Asha"})));
    platform::SocialClient social(*link, folder / "state/social-login",
                                  [this](platform::ServerLink::Request request, engine::Http::Callback done) {
                                      backend->SendInTurn(std::move(request), std::move(done));
                                  });
    ASSERT_TRUE(social.CurrentLogin());

    web->PostForm({Port::Game, "/notification/removeToken"}, {{"facebookId", "7"}}, {});
    social.SignOut();
    Settle();
    EXPECT_THAT(arrived, ElementsAre("/notification/removeToken", "removed", "/social/sign-out"));
}

/// Sends `script` to whoever asks and then hangs up; says nothing at all when it is empty.
class ScriptedServer : public Clients {
protected:
    ScriptedServer() {
        listener.listen(QHostAddress::LocalHost);
        QObject::connect(&listener, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = listener.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                if (script.empty()) return;
                socket->write(QByteArray::fromStdString(script));
                socket->disconnectFromHost();
                ++answered;
            });
        });
        const std::uint16_t port = listener.serverPort();
        Connect({port, port, port});
    }

    static std::string Reply(int status, const std::string& body) {
        return fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(),
                           body);
    }

    std::string script;
    int answered = 0;
    QTcpServer listener;
};

TEST_F(ScriptedServer, AReplyThatIsNotTheBackendsIsAFailureAndNeverAMissingRecord) {
    const std::string cutShort = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{}";
    for (const std::string& reply : {Reply(200, "<html>Sign in to the Wi-Fi</html>"), Reply(200, ""), Reply(200, "[]"),
                                     Reply(404, "Not Found"), Reply(502, "{}"), cutShort}) {
        script = reply;
        heard.clear();
        backend->GetAttachment("LastLogin", Note<std::string>("read"));
        backend->SetPlayerData({"LastLogin", 1, "record"}, Note<>("saved"));
        Settle();
        EXPECT_THAT(heard, ElementsAre("0", "0")) << reply;
    }
}

TEST_F(ScriptedServer, ASignInFoundBusyIsTriedOnceMoreBeforeThePlayerIsTold) {
    const std::string busy = Reply(503, R"({"code":1010,"description":"The server is busy; try again shortly"})");
    const std::string accepted =
        Reply(200, R"({"accessToken":"a token","socialId":"1234567890123456","name":"Asha","allowsFriends":false})");
    for (const auto& [second, expected] :
         {std::pair{busy, engine::SocialError::Busy}, std::pair{accepted, engine::SocialError::None}}) {
        platform::SocialClient social(*link, folder / "state/social-login");
        script = busy;
        answered = 0;
        std::optional<engine::SocialError> told;
        social.SignIn({"Asha", "long enough", true}, [&](engine::SocialError error) { told = error; });
        for (const QDeadlineTimer deadline(60s); !told && !deadline.hasExpired();) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            Settle();
            if (answered == 1) script = second;
        }
        EXPECT_EQ(told, expected);
        EXPECT_EQ(answered, 2);
    }
}

TEST_F(ScriptedServer, SilenceTimesOutAndAnErrorStatusStillCountsAsReached) {
    std::vector<bool> reached;
    const auto probe = [&](std::chrono::milliseconds timeout) {
        web->Get({Port::Time, "/users/"}, {}, timeout,
                 [&](const HttpReply& reply) { reached.push_back(reply.WasReached()); });
        Settle();
    };
    probe(100ms);
    script = Reply(503, "");
    probe(60s);
    listener.close();
    probe(60s);
    EXPECT_THAT(reached, ElementsAre(false, true, false));
}

TEST_F(ScriptedServer, PicturesComeOnlyOverHttpAndOnlySoLarge) {
    const auto download = [&](const std::string& url) {
        web->DownloadImage(url, [&](const std::string& bytes) { heard.push_back(bytes.substr(0, 10)); });
        Settle();
    };
    script = Reply(200, "picture");
    download("/picture");
    download("file://" + base::AssetPath("data/backend.json"));
    download("GUEST_URL");
    script = Reply(200, std::string(2 << 20, 'x'));
    download("/picture");
    script =
        "HTTP/1.1 302 X\r\nContent-Length: 0\r\nLocation: file://" + base::AssetPath("data/backend.json") + "\r\n\r\n";
    download("/picture");
    EXPECT_THAT(heard, ElementsAre("picture", "", "", "", ""));
}

}  // namespace
