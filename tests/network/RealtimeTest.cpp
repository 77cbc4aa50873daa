#include <QTcpServer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <fmt/format.h>

#include "SocketFixture.h"
#include "engine/Log.h"
#include "platform/net/RealtimeClient.h"
#include "server_support/HttpClient.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Regions = platform::RoomConnection::Regions;

/// A client that writes down everything it is told.
class Player : public Tracked {
public:
    Player(Regions regions, const std::string& token) : realtime(std::move(regions), [token] { return token; }) {
        realtime.onConnected.Add(this, [this] { Note("connected"); });
        realtime.onDisconnected.Add(this, [this](DisconnectCause cause) { Note("disconnected {}", int(cause)); });
        realtime.onRoomCreated.Add(this, [this] { Note("created"); });
        realtime.onRoomJoined.Add(this, [this] { Note("joined"); });
        realtime.onRoomLeft.Add(this, [this] { Note("left"); });
        realtime.onJoinRoomFailed.Add(this, [this](RoomError error) { Note("join failed {}", int(error)); });
        realtime.onJoinRandomFailed.Add(this, [this](RoomError) { Note("no match"); });
        realtime.onPlayerEntered.Add(this, [this](const RoomPlayer& who) { Note("{} entered", who.number); });
        realtime.onPlayerLeft.Add(this, [this](const RoomPlayer& who) { Note("{} left", who.number); });
        realtime.onMasterSwitched.Add(this, [this](const RoomPlayer& who) { Note("master {}", who.number); });
        realtime.onPlayerPropertiesChanged.Add(this, [this](const RoomPlayer& who, const NetworkProperties& changes) {
            Note("{} ps={} of {}", who.number, changes.Int("ps"), changes.size());
        });
        realtime.onRoomPropertiesChanged.Add(this, [this](const auto& changes) { Note("ra={}", changes.Int("ra")); });
        realtime.onObjectCreated.Add(this, &Player::OnObjectCreated);
        realtime.onObjectDestroyed.Add(this, [this](const NetworkObject& gone) { Note("-{}", gone.TemplateName()); });
        realtime.RoomChannel().On("Start", CallFrom::Master, this, &Player::Start);
    }

    platform::RealtimeClient realtime;
    std::vector<std::string> log;
    std::map<std::string, std::shared_ptr<NetworkObject>> objects;

private:
    void OnObjectCreated(const std::shared_ptr<NetworkObject>& object) {
        Note("+{}", object->TemplateName());
        objects[object->TemplateName()] = object;
        object->On("Shoot", CallFrom::Owner, this, &Player::Shoot);
        object->On("Vote", CallFrom::Anyone, this, &Player::Vote);
    }

    void Start() { Note("start"); }
    void Shoot(const std::string& shot) { Note("shot {}", shot); }
    void Vote(int seat, CallSender sender) {
        Note("vote {} from {}", seat, sender.number);
        if (sender.isLocal) realtime.RoomChannel().Call("Start", CallTarget::Others);
    }

    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args) {
        log.push_back(fmt::format(format, std::forward<Args>(args)...));
    }
};

/// A room server that lets anyone in, seats it beside member 1 in whatever room it asks for, and then says only what
/// the test makes it say.
class StandInRoomServer {
public:
    StandInRoomServer() {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
            client.reset(server.nextPendingConnection());
            QObject::connect(client.get(), &QWebSocket::textMessageReceived, [this](const QString& text) {
                using namespace protocol::rooms;
                const auto message = DecodeFromClient(text.toStdString());
                if (message && std::holds_alternative<Hello>(*message)) Say(EncodeForClient(Welcome{}));
                if (const auto* join = message ? std::get_if<Join>(&*message) : nullptr) {
                    Say(EncodeForClient(Joined{.name = join->name, .number = 2, .master = 1, .members = {{1}, {2}}}));
                }
            });
        });
    }

    std::string Address() const { return fmt::format("ws://127.0.0.1:{}", server.serverPort()); }
    void Say(const std::string& text) { client->sendTextMessage(QString::fromStdString(text)); }

private:
    QWebSocketServer server{"rooms", QWebSocketServer::NonSecureMode};
    std::unique_ptr<QWebSocket> client;
};

class RealtimeClients : public test::SocketFixture {
protected:
    std::string Token(const std::string& device) {
        test::HttpClient http(Port());
        http.LogIn(device);
        return http.loginToken;
    }

    void Connect(Player& player) {
        ASSERT_TRUE(player.realtime.Connect(""));
        Take(player.log, 1);
    }

    void SeatBoth() {
        Connect(asha);
        Connect(bimal);
        asha.realtime.CreateRoom("table", {.maxPlayers = 2});
        Take(asha.log, 2);
        bimal.realtime.JoinRoom("table");
        Take(bimal.log, 1);
        Take(asha.log, 1);
    }

    const Regions regions{{"in", Address()}};
    Player asha{regions, Token("asha")};
    Player bimal{regions, Token("bimal")};
};

TEST_F(RealtimeClients, MeetThroughTheLobbyAndShareProperties) {
    EXPECT_FALSE(asha.realtime.JoinRoom("too early"));
    Connect(asha);
    Connect(bimal);
    asha.realtime.SetNickname("Asha");
    asha.realtime.JoinRandomRoom("myLobby", 2, "C0 = 1");
    EXPECT_THAT(Take(asha.log, 1), ElementsAre("no match"));
    asha.realtime.CreateRoom("", {.lobby = "myLobby", .maxPlayers = 2, .properties = {{"C0", 1}}});
    EXPECT_THAT(Take(asha.log, 2), ElementsAre("created", "joined"));
    asha.realtime.SetMyProperties({{"ps", 1}, {"ppd", "आशा \"card\""}});
    EXPECT_THAT(Take(asha.log, 1), ElementsAre("1 ps=1 of 2"));

    bimal.realtime.JoinRandomRoom("myLobby", 2, "C0 = 1");
    EXPECT_THAT(Take(bimal.log, 1), ElementsAre("joined"));
    asha.realtime.SetRoomVisible(false);
    asha.realtime.SetMyProperties({{"ps", 2}});
    asha.realtime.SetRoomProperties({{"ra", 2}});
    EXPECT_THAT(Take(bimal.log, 2), ElementsAre("1 ps=2 of 1", "ra=2"));
    EXPECT_THAT(Take(asha.log, 3), ElementsAre("2 entered", "1 ps=2 of 1", "ra=2"));

    const RoomState& room = bimal.realtime.Room();
    EXPECT_TRUE(room.isOpen && !room.isVisible && room.players.at(1).isLocal);
    EXPECT_EQ(room.players[0].nickname, "Asha");
    EXPECT_EQ(room.players[0].properties.Text("ppd"), "आशा \"card\"");
    EXPECT_EQ(room.NextAfter(2), 1);
}

// A room that many have come and gone through gives its numbers out again, so the order in which members came is no
// longer the order of their numbers: the master role still passes to whoever came next.
TEST(RoomOrder, TheNextPlayerIsTheOneWhoCameNextWhateverTheNumbers) {
    RoomState room;
    for (const int number : {1, 5002, 5}) room.players.push_back(RoomPlayer{.number = number});
    EXPECT_EQ(room.NextAfter(1), 5002);
    EXPECT_EQ(room.NextAfter(5002), 5);
    EXPECT_EQ(room.NextAfter(5), 1);
    EXPECT_EQ(room.NextAfter(7), 0);
    room.players.resize(1);
    EXPECT_EQ(room.NextAfter(1), 0);
}

TEST_F(RealtimeClients, CallsReachTheirHandlerOnlyFromTheRightSenderWithTheRightArguments) {
    SeatBoth();
    const auto seat = asha.realtime.Instantiate("Seat", Ownership::Mine);
    seat->Call("Shoot", CallTarget::Others, "hard");
    seat->Call("Vote", CallTarget::All, 7);
    EXPECT_THAT(std::exchange(asha.log, {}), ElementsAre("+Seat", "vote 7 from 1"));
    EXPECT_THAT(Take(bimal.log, 4), ElementsAre("+Seat", "shot hard", "vote 7 from 1", "start"));

    NetworkObject& copy = *bimal.objects["Seat"];
    EXPECT_TRUE(copy.Id() == seat->Id() && seat->IsMine() && !copy.IsMine());
    EXPECT_FALSE(bimal.realtime.Instantiate("Bot", Ownership::Room));
    copy.Call("Shoot", CallTarget::All, "stolen");
    bimal.realtime.RoomChannel().Call("Start", CallTarget::All);
    copy.Call("Vote", CallTarget::Others, "text");
    copy.Call("Vote", CallTarget::Others);
    copy.Call("Vote", CallTarget::Others, 1, 2);
    copy.Call("Unknown", CallTarget::Others);
    copy.Call("Vote", CallTarget::Others, 8);
    EXPECT_THAT(Take(asha.log, 1), ElementsAre("vote 8 from 2"));
    EXPECT_THAT(bimal.log, IsEmpty());
}

TEST_F(RealtimeClients, TheMasterLeavesAndComesStraightBack) {
    SeatBoth();
    const auto oldSeat = asha.realtime.Instantiate("Seat", Ownership::Mine);
    asha.realtime.Instantiate("Bot", Ownership::Room);
    oldSeat->Call("Shoot", CallTarget::Others, "last");
    asha.log.clear();
    asha.realtime.Disconnect();
    asha.realtime.Disconnect();
    EXPECT_EQ(asha.realtime.Room().PlayerCount(), 2);
    EXPECT_THAT(asha.log, IsEmpty());

    asha.realtime.Connect("in");
    EXPECT_THAT(Take(asha.log, 2), ElementsAre("disconnected 0", "connected"));
    asha.realtime.JoinRoom("table");
    EXPECT_THAT(Take(asha.log, 2), ElementsAre("joined", "+Bot"));
    EXPECT_THAT(Take(bimal.log, 7),
                ElementsAre("+Seat", "+Bot", "shot last", "master 2", "1 left", "-Seat", "3 entered"));
    EXPECT_TRUE(bimal.objects["Bot"]->IsMine() && !asha.realtime.IsMaster());

    oldSeat->Call("Vote", CallTarget::All, 1);
    bimal.realtime.ClearObjects();
    bimal.objects["Bot"]->Call("Vote", CallTarget::All, 1);
    bimal.realtime.LeaveRoom();
    EXPECT_THAT(Take(bimal.log, 1), ElementsAre("left"));
    EXPECT_THAT(Take(asha.log, 2), ElementsAre("master 3", "2 left"));
    EXPECT_TRUE(bimal.realtime.IsReady());
}

TEST_F(RealtimeClients, AMasterWhoHandsOnStopsAtOnce) {
    SeatBoth();
    ASSERT_TRUE(asha.realtime.HandMasterTo(2));
    EXPECT_FALSE(asha.realtime.IsMaster());
    asha.realtime.RoomChannel().Call("Start", CallTarget::All);
    asha.realtime.SetMyProperties({{"ps", 1}});
    for (Player* player : {&asha, &bimal}) EXPECT_THAT(Take(player->log, 2), ElementsAre("master 2", "1 ps=1 of 1"));
    EXPECT_TRUE(bimal.realtime.IsMaster());
}

TEST_F(RealtimeClients, TakeTheRegionThatAnswersAndReportEveryFailureOnce) {
    QTcpServer mute;
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));
    const Regions world{
        {"down", "ws://127.0.0.1:1"}, {"far", fmt::format("ws://127.0.0.1:{}", mute.serverPort())}, {"in", Address()}};
    Player traveller(world, Token("traveller"));
    EXPECT_FALSE(traveller.realtime.Connect("nowhere"));
    traveller.realtime.Connect("down");
    EXPECT_THAT(Take(traveller.log, 1), ElementsAre("disconnected 1"));
    Connect(traveller);
    EXPECT_EQ(traveller.realtime.Region(), "in");

    Player impostor(regions, "forged");
    impostor.realtime.Connect("");
    EXPECT_THAT(Take(impostor.log, 1), ElementsAre("disconnected 1"));

    server.reset();
    EXPECT_THAT(Take(traveller.log, 1), ElementsAre("disconnected 2"));
    traveller.realtime.Disconnect();
    Step();
    EXPECT_THAT(traveller.log, IsEmpty());
}

TEST_F(RealtimeClients, SkipAMessageThatCannotBeReadAndStayInTheRoom) {
    StandInRoomServer standIn;
    Player player({{"in", standIn.Address()}}, "token");
    Connect(player);
    player.realtime.JoinRoom("table");
    EXPECT_THAT(Take(player.log, 1), ElementsAre("joined"));

    std::vector<std::string> warnings;
    const engine::Log::Listener listener([&](engine::Log::Level level, std::string_view message) {
        if (level == engine::Log::Level::Warning) warnings.emplace_back(message);
    });
    standIn.Say(R"(["call",{"objectId":100000,"name":"Start","arguments":[-"a"],"sender":1}])");
    standIn.Say(protocol::rooms::EncodeForClient(
        protocol::rooms::Call{.objectId = protocol::rooms::kRoomChannelId, .name = "Start", .sender = 1}));
    EXPECT_THAT(Take(player.log, 1), ElementsAre("start"));
    EXPECT_TRUE(player.realtime.IsInRoom());
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot be read")));
}

// What the server writes itself keeps the client's picture of the room true. Missing one leaves it waiting for an
// answer or keeping a member who left, so it ends the connection and the game joins anew.
TEST_F(RealtimeClients, LeaveTheServerAfterAMessageOfItsOwnThatCannotBeRead) {
    StandInRoomServer standIn;
    for (const std::string text : {R"(["memberLeft",{"number":"1","master":2}])", R"(["master",{"number":1})",
                                   R"(["refused",{"code":"full"}])", "call"}) {
        SCOPED_TRACE(text);
        Player player({{"in", standIn.Address()}}, "token");
        Connect(player);
        player.realtime.JoinRoom("table");
        EXPECT_THAT(Take(player.log, 1), ElementsAre("joined"));
        standIn.Say(text);
        standIn.Say(protocol::rooms::EncodeForClient(
            protocol::rooms::Call{.objectId = protocol::rooms::kRoomChannelId, .name = "Start", .sender = 1}));
        EXPECT_THAT(Take(player.log, 1), ElementsAre("disconnected 2"));
        EXPECT_FALSE(player.realtime.IsInRoom());
    }
}

TEST_F(RealtimeClients, StayConnectedWhileIdleButGiveUpOnAMuteServer) {
    SeatBoth();
    const QDeadlineTimer pastTheLimit(protocol::rooms::kSilenceLimit + std::chrono::seconds(1));
    QTcpServer mute;
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));
    Player ignored({{"in", fmt::format("ws://127.0.0.1:{}", mute.serverPort())}}, "token");
    ignored.realtime.Connect("");

    EXPECT_THAT(Take(ignored.log, 1), ElementsAre("disconnected 1"));
    Await([&] { return pastTheLimit.hasExpired(); });
    EXPECT_TRUE(asha.realtime.IsInRoom() && bimal.realtime.IsInRoom());
}

TEST_F(RealtimeClients, APausedGameHearsNothingAndLosesItsSeatInTheEnd) {
    Connect(asha);
    asha.realtime.CreateRoom("table", {});
    world.SetPaused(true);
    const QDeadlineTimer pastTheLimit(protocol::rooms::kSilenceLimit + std::chrono::seconds(1));
    Await([&] { return pastTheLimit.hasExpired(); });
    EXPECT_THAT(asha.log, IsEmpty());
    world.SetPaused(false);
    EXPECT_THAT(Take(asha.log, 3), ElementsAre("created", "joined", "disconnected 2"));
}

}  // namespace
