/*
 * Drives the room service in process, through the encoded messages that clients and server
 * exchange. A client sends frames to the service and its base class records the answers; reading
 * them with Heard also forgets them, so tests call it once to discard earlier traffic and again to
 * look at what a step caused. The fixture owns one service and its clients, and there a search is
 * answered before Tell returns. Two tests build a service that searches on separate threads and
 * use a client that holds answers back until the test runs them.
 */
#include <condition_variable>
#include <deque>
#include <mutex>

#include <gmock/gmock.h>

#include "../RecordingPeer.h"
#include "protocol/RoomMessages.h"
#include "server/rooms/RoomService.h"

namespace server {
namespace {

using namespace protocol::rooms;
using testing::ElementsAre;
using testing::IsEmpty;

// Sixteen digits each, because two ids written end to end form the name of a room for two friends.
const std::string kAshaId = "1000000000000001";
const std::string kBimalId = "1000000000000002";
const std::string kChitraId = "1000000000000003";

// Answers before it returns, so in the fixture a login is complete once Hello has been told. Asha
// and Bimal list each other as friends and Chitra lists nobody, which the test of friends' rooms
// depends on.
void IdentifyByName(const std::string& token, const std::function<void(std::optional<Identity>)>& answer) {
    if (token == "forged") return answer(std::nullopt);
    if (token == "asha") return answer(Identity{token, kAshaId, token, {kBimalId}});
    if (token == "bimal") return answer(Identity{token, kBimalId, token, {kAshaId}});
    if (token == "chitra") return answer(Identity{token, kChitraId, token, {}});
    // Any other token becomes a user of that name without an id or friends. Connecting twice with
    // the same token therefore gives two connections of one user, as the StillMember case needs.
    answer(Identity{token});
}

class Client : public RecordingPeer {
public:
    using RecordingPeer::RecordingPeer;

    void Tell(const ClientMessage& message) { Say(EncodeForServer(message)); }

    // Discards what was heard before, so that index 0 is the first frame after the request; later
    // frames are dropped with it. The answer must be recorded by the time Tell returns. No answer,
    // an undecodable one or one of another type throws and so fails the test.
    template <class Answer>
    Answer Ask(const ClientMessage& message) {
        Heard();
        Tell(message);
        return std::get<Answer>(DecodeFromServer(Heard().at(0)).value());
    }

    Joined Enter(const ClientMessage& request) { return Ask<Joined>(request); }
    RefusalCode Fail(const ClientMessage& request) { return Ask<Refused>(request).code; }
};

// Compares whole encoded frames, so a difference in any encoded field fails the match, the stamped
// sender included.
auto Is(const ServerMessage& message) {
    return testing::Eq(EncodeForClient(message));
}

class Rooms : public testing::Test {
protected:
    // Returns the client even when the login was refused, so a caller can check IsClosed. The
    // welcome is discarded here.
    Client& Connect(const std::string& user) {
        Client& client = clients.emplace_back(service);
        client.Tell(Hello{user});
        client.Heard();
        return client;
    }

    /// Members 1 to `count` of the room "table", with nothing left to hear.
    template <size_t count>
    std::array<Client*, count> Table() {
        std::array<Client*, count> members;
        // The first client creates the room and so is member 1 and master; the rest join in turn
        // and get the numbers 2 to `count`.
        for (size_t i = 0; i < count; ++i) {
            members[i] = &Connect("user" + std::to_string(i + 1));
            members[i]->Enter(i == 0 ? ClientMessage(Create{.name = "table"}) : Join{.name = "table"});
        }
        // A second pass, because members who entered early may have been told of later ones since
        // their own Enter.
        for (Client* member : members) member->Heard();
        return members;
    }

    RoomService service{IdentifyByName};
    // A deque, since adding at its end leaves references from Connect valid. Declared after the
    // service, so that the clients are destroyed before the service they refer to.
    std::deque<Client> clients;
};

TEST_F(Rooms, RandomJoinConsidersOnlyListedRoomsOfTheLobbyLimitAndFilter) {
    const Properties wanted{{"C0", 1}};
    // Each of these four rooms misses the search in one respect: the lobby, the limit, the value
    // of C0, or being closed. The host's room below differs only in being hidden.
    Connect("a").Enter(Create{.lobby = "other", .limit = 2, .properties = wanted});
    Connect("b").Enter(Create{.lobby = "main", .limit = 4, .properties = wanted});
    Connect("c").Enter(Create{.lobby = "main", .limit = 2, .properties = {{"C0", 2}}});
    Connect("d").Enter(Create{.lobby = "main", .isOpen = false, .limit = 2, .properties = wanted});
    Client& host = Connect("host");
    const std::string name =
        host.Enter(Create{.lobby = "main", .isVisible = false, .limit = 2, .properties = wanted}).name;
    const JoinRandom search{.lobby = "main", .limit = 2, .filter = "C0 = 1"};
    EXPECT_EQ(Connect("guest").Fail(search), RefusalCode::NoMatch);

    host.Tell(Flags{.isVisible = true});
    EXPECT_EQ(Connect("host").Fail(search), RefusalCode::NoMatch) << "nobody is matched with himself";
    Client& guest = Connect("guest");
    EXPECT_EQ(guest.Enter(search).name, name);
    // Host and guest fill both places, so the room no longer matches until the guest drops.
    EXPECT_EQ(Connect("late").Fail(search), RefusalCode::NoMatch);
    guest.Drop();
    EXPECT_EQ(Connect("late").Enter(search).name, name);
    // A filter outside the accepted form is refused as NotAllowed, which tells it apart from a
    // search that found nothing.
    EXPECT_EQ(Connect("e").Fail(JoinRandom{.filter = "1 = 1 --"}), RefusalCode::NotAllowed);
}

TEST_F(Rooms, RandomJoinReadsPropertiesAsTheyAreNow) {
    Client& host = Connect("host");
    const std::string name = host.Enter(Create{.lobby = "main", .limit = 2, .properties = {{"C0", 1}}}).name;
    const JoinRandom search{.lobby = "main", .limit = 2, .filter = "C0 = 2"};
    EXPECT_EQ(Connect("early").Fail(search), RefusalCode::NoMatch);
    host.Tell(RoomUpdate{{{"C0", 2}}});
    EXPECT_EQ(Connect("guest").Enter(search).name, name);
}

TEST_F(Rooms, JoinByNameRefusesInOrderAndAnEmptyRoomIsGone) {
    const Join join{.name = "table"};
    EXPECT_EQ(Connect("b").Fail(join), RefusalCode::Missing);
    Client& host = Connect("a");
    // Hidden, closed and full at once. Hiding does not matter to a join by name: the answers below
    // are Closed and Full, not Missing.
    host.Enter(Create{.name = "table", .isOpen = false, .isVisible = false, .limit = 1});
    EXPECT_EQ(Connect("b").Fail(Create{.name = "table"}), RefusalCode::NameTaken);
    // This user is already a member and the room is full, yet Closed comes first. Once it is open,
    // StillMember comes before Full.
    EXPECT_EQ(Connect("a").Fail(join), RefusalCode::Closed);
    host.Tell(Flags{.isOpen = true});
    EXPECT_EQ(Connect("a").Fail(join), RefusalCode::StillMember);
    EXPECT_EQ(Connect("b").Fail(join), RefusalCode::Full);
    host.Ask<Left>(Leave{});
    EXPECT_EQ(service.RoomCount(), 0u);
}

TEST_F(Rooms, AfterTheStartOnlyEarlierMembersReturnAndTheyStartAfresh) {
    const auto [first, second] = Table<2>();
    // The whole update is ignored, not just "ra": the state read further down has no "other"
    // either.
    second->Tell(RoomUpdate{{{"ra", 1}, {"other", 1}}});
    EXPECT_THAT(first->Heard(), IsEmpty()) << "only the master writes the room action";

    first->Tell(MemberUpdate{.properties = {{"ps", 2}}});
    // Written by the master, this starts the game and shuts the room to newcomers, by name and by
    // random join alike.
    first->Tell(RoomUpdate{{{"ra", 1}}});
    first->Drop();
    EXPECT_EQ(Connect("newcomer").Fail(Join{.name = "table"}), RefusalCode::Closed);
    EXPECT_EQ(Connect("newcomer").Fail(JoinRandom{}), RefusalCode::NoMatch);

    const Joined state = Connect("user1").Enter(Join{.name = "table"});
    // The returning user gets the next number, 3, not his old 1. The role stays with member 2, and
    // the "ps" he set before leaving is gone.
    EXPECT_EQ(state.number, 3);
    EXPECT_EQ(state.master, 2);
    EXPECT_EQ(state.properties, (Properties{{"ra", 1}}));
    ASSERT_EQ(state.members.size(), 2u);
    EXPECT_EQ(state.members[0].number, 2);
    EXPECT_THAT(state.members[1].properties, IsEmpty());
}

TEST_F(Rooms, StampsTheSenderAndEchoesPropertiesButNotCalls) {
    const auto [first, second] = Table<2>();
    // Claims to be member 1, as does the call below; both must arrive stamped with 2.
    second->Tell(MemberUpdate{.number = 1, .properties = {{"ps", 1}, {"ppd", "card"}}});
    second->Tell(Call{.objectId = kRoomChannelId, .name = "Chat", .arguments = {3, "x"}, .sender = 1});
    second->Tell(MemberUpdate{.properties = {{"ps", 2}}});

    const MemberUpdate card{2, {{"ps", 1}, {"ppd", "card"}}};
    const MemberUpdate state{2, {{"ps", 2}}};
    EXPECT_THAT(first->Heard(), ElementsAre(Is(card), Is(Call{kRoomChannelId, "Chat", {3, "x"}, 2}), Is(state)));
    EXPECT_THAT(second->Heard(), ElementsAre(Is(card), Is(state)));
    // Updates merge by key: "ps" ends at the later 2 while "ppd" stays from the first update.
    EXPECT_EQ(Connect("c").Enter(Join{.name = "table"}).members.at(1).properties,
              (Properties{{"ps", 2}, {"ppd", "card"}}));

    // A call in a form that the game does not write is decoded, and stamped all the same.
    first->Heard();
    // Has odd spacing, no name and the sender under two spellings. The relayed frame equals a
    // freshly encoded call with an empty name and sender 2, so none of the claimed senders gets
    // through.
    second->Say(R"(["call",{"objectId": 1 ,"arguments":[2],"sender":1,"Sender":1}])");
    EXPECT_THAT(first->Heard(), ElementsAre(Is(Call{1, "", {2}, 2})));
}

TEST_F(Rooms, TheMasterRoleMovesOnlyByItsHolderOrByItsLeaving) {
    const auto [first, second, third] = Table<3>();
    // Not the holder, so the role stays with 1. The holder's own attempt to pass it to 9, who is
    // not in the room, fails too.
    second->Tell(Master{2});
    EXPECT_EQ(first->Ask<Master>(Master{9}).number, 1);
    first->Tell(Master{3});
    third->Drop();
    EXPECT_THAT(second->Heard(), ElementsAre(Is(Master{1}), Is(Master{3}), Is(MemberLeft{.number = 3, .master = 1})));
}

TEST_F(Rooms, ReplaysLivingObjectsUntilTheMasterClearsThem) {
    const auto [first, second] = Table<2>();
    // Member n takes ids from n * kIdsPerMember + 1, and the last value is the owner. The first
    // member's seat goes when he leaves, while his room-owned bot stays.
    first->Tell(Instantiate{{kIdsPerMember + 1, "Seat", 1}});
    first->Tell(Instantiate{{kIdsPerMember + 2, "Bot", kOwnedByRoom}});
    second->Tell(Instantiate{{2 * kIdsPerMember + 1, "Seat", 2}});
    // Not kept, because only the master may create objects owned by the room. His ClearObjects has
    // no effect for the same reason.
    second->Tell(Instantiate{{2 * kIdsPerMember + 2, "Bot", kOwnedByRoom}});
    second->Tell(ClearObjects{});
    first->Drop();

    const auto hasId = [](int id) { return testing::Field(&Object::id, id); };
    EXPECT_THAT(Connect("c").Enter(Join{.name = "table"}).objects,
                ElementsAre(hasId(kIdsPerMember + 2), hasId(2 * kIdsPerMember + 1)));
    // The second member became master when the first dropped, so the same message now clears
    // everything.
    second->Tell(ClearObjects{});
    EXPECT_THAT(Connect("d").Enter(Join{.name = "table"}).objects, IsEmpty());
}

TEST_F(Rooms, OnlyTheTwoFriendsGetIntoTheirRoom) {
    const std::string name = kAshaId + kBimalId;
    EXPECT_EQ(Connect("chitra").Fail(Create{.name = name}), RefusalCode::NotAllowed);
    // Chitra's own id is in this name, but Asha is not among her friends, so that is not enough.
    EXPECT_EQ(Connect("chitra").Fail(Create{.name = kChitraId + kAshaId}), RefusalCode::NotAllowed);
    Connect("bimal").Enter(Create{.name = name});
    for (const char* stranger : {"chitra", "guest"}) {
        // Strangers get the same answer as for a room that does not exist.
        EXPECT_EQ(Connect(stranger).Fail(Join{.name = name}), RefusalCode::Missing);
        EXPECT_EQ(Connect(stranger).Fail(JoinRandom{}), RefusalCode::NoMatch);
    }
    EXPECT_EQ(Connect("asha").Enter(Join{.name = name}).number, 2);
}

TEST_F(Rooms, DropsAHostileMemberAndNobodyElse) {
    const auto [host] = Table<1>();
    // Malformed text, a body that is absent, a fractional argument, a message only the server
    // sends, a second login, creating while in a room, an object under member 1's id and
    // ownership, and an oversized property.
    const std::string offences[] = {
        "not json",
        R"(["call"])",
        R"(["call",{"arguments":[1.5]}])",
        R"(["joined",{}])",
        EncodeForServer(Hello{"another"}),
        EncodeForServer(Create{}),
        EncodeForServer(Instantiate{{kIdsPerMember + 1, "Seat", 1}}),
        EncodeForServer(MemberUpdate{.properties = {{"ppd", std::string(40'000, 'x')}}}),
    };
    for (const std::string& offence : offences) {
        Client& hostile = Connect("hostile");
        // Read anew each round, since every offender enters under a new number.
        const int number = hostile.Enter(Join{.name = "table"}).number;
        host->Heard();
        hostile.Say(offence);
        EXPECT_TRUE(hostile.IsClosed()) << offence.substr(0, 60);
        EXPECT_THAT(host->Heard(), ElementsAre(Is(MemberLeft{number, 1})));
    }
    EXPECT_FALSE(host->IsClosed());

    Client& searcher = Connect("searcher");
    for (int i = 0; i < 100; ++i) searcher.Tell(JoinRandom{.lobby = "empty"});
    EXPECT_TRUE(searcher.IsClosed());
}

TEST_F(Rooms, ASearchRefusedForItsAddressStillCountsForItsConnection) {
    // The clients here share one address, which may search 60 times at once; each connection 20 times.
    for (int connection = 0; connection < 3; ++connection) {
        Client& searcher = Connect("searcher");
        // Three connections of 20 searches use up the 60 of the address without any passing its
        // own 20. The allowances refill with time, so the loops must run quickly.
        for (int i = 0; i < 20; ++i) ASSERT_EQ(searcher.Fail(JoinRandom{.lobby = "empty"}), RefusalCode::NoMatch);
    }
    Client& spinner = Connect("spinner");
    for (int i = 0; i < 20; ++i) ASSERT_EQ(spinner.Fail(JoinRandom{.lobby = "empty"}), RefusalCode::NotAllowed);
    EXPECT_FALSE(spinner.IsClosed());
    // The 21st search of this connection. It closes only because the 20 refused ones were counted.
    spinner.Tell(JoinRandom{.lobby = "empty"});
    EXPECT_TRUE(spinner.IsClosed()) << "past its own allowance, as any connection";
}

/// A client whose answers from other threads wait until the test hands them over.
class Waiting : public Client {
public:
    using Client::Client;

    // The dispatcher may be called from another thread, hence the lock. It captures this client,
    // which must outlive any task still to come.
    Dispatcher Home() override {
        return [this](std::function<void()> task) {
            const std::scoped_lock guard(lock);
            tasks.push_back(std::move(task));
            arrived.notify_one();
        };
    }

    void RunNext() {
        std::unique_lock guard(lock);
        ASSERT_TRUE(arrived.wait_for(guard, std::chrono::seconds(10), [this] { return !tasks.empty(); }));
        const std::function<void()> task = std::move(tasks.front());
        tasks.pop_front();
        // Released before the task runs, because a task that dispatches again would otherwise lock
        // the same mutex on this thread.
        guard.unlock();
        task();
    }

private:
    std::mutex lock;
    std::condition_variable arrived;
    std::deque<std::function<void()>> tasks;
};

TEST(SearchesApart, AnswerOnTheConnectionsThreadAndWhatCameMeanwhileIsHeardAfterInOrder) {
    RoomService service{IdentifyByName, RoomService::kMembers, RoomService::Searching::OnThreadOfTheirOwn};
    Client host(service);
    host.Tell(Hello{"host"});
    host.Tell(Create{.lobby = "main", .limit = 2, .properties = {{"C0", 1}}});
    Waiting guest(service);
    guest.Tell(Hello{"guest"});
    // The login's answer comes through the dispatcher as well, so there is no welcome before this.
    guest.RunNext();
    ASSERT_THAT(guest.Heard(), ElementsAre(Is(Welcome{})));

    guest.Tell(JoinRandom{.lobby = "main", .limit = 2, .filter = "C0 = 0 OR C0 = 1"});
    guest.Tell(Ping{});
    guest.Tell(Leave{});
    EXPECT_THAT(guest.Heard(), IsEmpty()) << "the search is read on a thread of its own";
    // One task delivers the join and then handles the held Ping and Leave, so all three answers
    // appear together. The room left over is the host's.
    guest.RunNext();
    const std::vector<std::string> heard = guest.Heard();
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_TRUE(heard[0].starts_with(R"(["joined")")) << heard[0];
    EXPECT_THAT(std::vector(heard.begin() + 1, heard.end()), ElementsAre(Is(Pong{}), Is(Left{})));
    EXPECT_EQ(service.RoomCount(), 1u);

    // A room that stops passing while the search is under way is not entered.
    guest.Tell(JoinRandom{.lobby = "main", .limit = 2, .filter = "C0 = 1"});
    // The search may read the room before or after this update. If before, the room must be
    // checked again when the task runs, or the guest would enter it.
    host.Tell(RoomUpdate{{{"C0", 2}}});
    guest.RunNext();
    EXPECT_THAT(guest.Heard(), ElementsAre(Is(Refused{RefusalCode::NoMatch})));
}

TEST(SearchesApart, PastItsAddresssAllowanceASearchIsRefusedOnlyWhenTheAddressMaySearchAgain) {
    RoomService service{IdentifyByName, RoomService::kMembers, RoomService::Searching::OnThreadOfTheirOwn};
    std::deque<Client> searchers;
    for (int connection = 0; connection < 3; ++connection) {
        Client& searcher = searchers.emplace_back(service);
        searcher.Tell(Hello{"searcher"});
        searcher.Heard();
        for (int i = 0; i < 20; ++i) ASSERT_EQ(searcher.Fail(JoinRandom{.lobby = "empty"}), RefusalCode::NoMatch);
    }
    Waiting spinner(service);
    spinner.Tell(Hello{"spinner"});
    spinner.RunNext();
    spinner.Heard();

    const auto asked = std::chrono::steady_clock::now();
    spinner.Tell(JoinRandom{.lobby = "empty"});
    spinner.Tell(Ping{});
    EXPECT_THAT(spinner.Heard(), IsEmpty());
    spinner.RunNext();
    // At five searches a second for an address, the next one falls due after 200 ms; the bound is
    // slightly lower.
    EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(190));
    EXPECT_THAT(spinner.Heard(), ElementsAre(Is(Refused{RefusalCode::NotAllowed}), Is(Pong{})));
    EXPECT_FALSE(spinner.IsClosed());
}

TEST_F(Rooms, ServesNobodyWithoutALogin) {
    EXPECT_TRUE(Connect("forged").IsClosed());
    // Added without Connect, which would send a Hello.
    Client& anonymous = clients.emplace_back(service);
    anonymous.Tell(Create{});
    EXPECT_TRUE(anonymous.IsClosed());
    EXPECT_EQ(service.RoomCount(), 0u);
}

}  // namespace
}  // namespace server
