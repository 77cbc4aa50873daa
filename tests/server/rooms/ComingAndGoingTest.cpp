#include <array>
#include <chrono>
#include <deque>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "../RecordingPeer.h"
#include "protocol/RoomMessages.h"
#include "server/rooms/Room.h"
#include "server/rooms/RoomService.h"

// Members who come and go, as often as they like: a room never runs out of numbers for them, and whoever they come
// from pays for what they have the room tell the others.

namespace server {
namespace {

using namespace protocol::rooms;

void IdentifyByName(const std::string& token, const std::function<void(std::optional<Identity>)>& answer) {
    answer(Identity{token, "player " + token, token, {}});
}

class Client : public RecordingPeer {
public:
    Client(RoomService& service, const std::string& user, const std::string& address)
        : RecordingPeer(service, address) {
        Tell(Hello{user});
        Heard();
    }

    void Tell(const ClientMessage& message) { Say(EncodeForServer(message)); }

    /// The answer to an entry: `joined` or `refused`.
    ServerMessage Ask(const ClientMessage& request) {
        Heard();
        Tell(request);
        return DecodeFromServer(Heard().at(0)).value();
    }

    Joined Enter(const ClientMessage& request) {
        ServerMessage answer = Ask(request);
        if (const auto* refused = std::get_if<Refused>(&answer)) {
            throw std::runtime_error(fmt::format("refused with {}", static_cast<int>(refused->code)));
        }
        return std::get<Joined>(std::move(answer));
    }
};

/// A network of its own for each `index`, as a stranger may have thousands of.
std::string NetworkAddress(int index) {
    return fmt::format("2001:db8:{:x}:{:x}::1", index / 0x10000, index % 0x10000);
}

/// Whether `joined` shows an object in the range of the newcomer's own numbers.
bool ShowsObjectOfItsNumber(const Joined& joined) {
    return std::ranges::any_of(joined.objects,
                               [&](const Object& object) { return object.id / kIdsPerMember == joined.number; });
}

class ComingAndGoing : public testing::Test {
protected:
    Client& Connect(const std::string& user, const std::string& address) {
        return clients.emplace_back(service, user, address);
    }

    /// A stranger comes in from a network of its own, makes an object as the game would, and goes.
    Joined ComeMakeAndGo(const std::string& user, int network) {
        Client stranger(service, user, NetworkAddress(network));
        const Joined joined = stranger.Enter(Join{.name = "table"});
        stranger.Tell(Instantiate{{joined.number * kIdsPerMember + 1, "Seat", joined.number}});
        EXPECT_FALSE(stranger.IsClosed()) << "its object's number was taken, at " << joined.number;
        return joined;
    }

    RoomService service{IdentifyByName};
    std::deque<Client> clients;
};

TEST_F(ComingAndGoing, AWaitingRoomGivesNumbersAgainAndNeverOneThatALivingObjectHas) {
    Client& host = Connect("host", "198.51.100.1");
    host.Enter(Create{.name = "table"});
    host.Tell(Instantiate{{kIdsPerMember + 1, "Seat", 1}});
    // Member 2 makes an object of the room's as master, and leaves it behind.
    Client& guest = Connect("guest", "198.51.100.2");
    guest.Enter(Join{.name = "table"});
    host.Tell(Master{2});
    guest.Tell(Instantiate{{2 * kIdsPerMember + 1, "Bot", kOwnedByRoom}});
    guest.Drop();

    std::set<int> given;
    for (int visit = 0; visit < 10'000; ++visit) {
        const Joined joined = ComeMakeAndGo("stranger", visit);
        ASSERT_FALSE(ShowsObjectOfItsNumber(joined)) << "visit " << visit << ", number " << joined.number;
        ASSERT_NE(joined.number, 1) << "the host's own";
        given.insert(joined.number);
    }
    EXPECT_EQ(given.size(), kMaxMemberNumber - 2u) << "every other number, and each again";

    Client& honest = Connect("honest", "192.0.2.1");
    const auto answer = honest.Ask(Join{.name = "table"});
    ASSERT_TRUE(std::holds_alternative<Joined>(answer)) << EncodeForClient(answer);
    EXPECT_FALSE(ShowsObjectOfItsNumber(std::get<Joined>(answer)));
    EXPECT_FALSE(host.IsClosed());
}

TEST_F(ComingAndGoing, OnceAMatchHasStartedTheNumberOfAPlayerWhoMayComeBackIsKeptForIt) {
    std::array<Client*, 4> players;
    for (int i = 0; i < 4; ++i) {
        players[i] = &Connect(fmt::format("player{}", i + 1), fmt::format("198.51.100.{}", i + 1));
        players[i]->Enter(i == 0 ? ClientMessage(Create{.name = "table"}) : Join{.name = "table"});
    }
    players[0]->Tell(RoomUpdate{{{"ra", 1}}});
    players[2]->Drop();

    // Another of the match comes and goes, over and over, to keep the third from coming back.
    players[1]->Drop();
    for (int visit = 0; visit < 10'000; ++visit) {
        const Joined joined = ComeMakeAndGo("player2", visit);
        ASSERT_NE(joined.number, 3) << "visit " << visit;
    }
    EXPECT_TRUE(std::holds_alternative<Refused>(Connect("newcomer", "192.0.2.1").Ask(Join{.name = "table"})));
    const Joined back = Connect("player3", "198.51.100.3").Enter(Join{.name = "table"});
    EXPECT_FALSE(ShowsObjectOfItsNumber(back));
    EXPECT_EQ(back.members.size(), 3u);
}

TEST_F(ComingAndGoing, MembersKeepTheOrderInWhichTheyCameAfterTheNumbersGoRound) {
    Client& host = Connect("host", "198.51.100.1");
    host.Enter(Create{.name = "table"});
    for (int visit = 0; visit < 5'000; ++visit) ComeMakeAndGo("stranger", visit);
    Client& early = Connect("early", "198.51.100.2");
    const Joined earlyJoined = early.Enter(Join{.name = "table"});
    for (int visit = 5'000; visit < 10'000; ++visit) ComeMakeAndGo("stranger", visit);
    Client& late = Connect("late", "198.51.100.3");
    const Joined lateJoined = late.Enter(Join{.name = "table"});
    ASSERT_LT(lateJoined.number, earlyJoined.number) << "the numbers have gone round";

    // Each member's list of the room: what it found there and, after it, whoever came in since, in turn, but for
    // those who have left.
    const auto numbers = [](const Joined& joined) {
        std::vector<int> each;
        for (const Member& member : joined.members) each.push_back(member.number);
        return each;
    };
    std::vector<int> earlyList = numbers(earlyJoined);
    for (const std::string& text : early.Heard()) {
        const auto message = DecodeFromServer(text);
        if (const auto* entered = message ? std::get_if<MemberEntered>(&*message) : nullptr) {
            earlyList.push_back(entered->member.number);
        } else if (const auto* left = message ? std::get_if<MemberLeft>(&*message) : nullptr) {
            std::erase(earlyList, left->number);
        }
    }
    EXPECT_EQ(numbers(lateJoined), earlyList) << "two members would seat the room's players differently";

    // The master's place goes to the one that has been in the room longest, first on every member's list.
    host.Drop();
    std::optional<int> master;
    for (const std::string& text : late.Heard()) {
        if (const auto message = DecodeFromServer(text)) {
            if (const auto* left = std::get_if<MemberLeft>(&*message)) master = left->master;
        }
    }
    EXPECT_EQ(master, earlyJoined.number);
}

struct Heard {
    size_t messages = 0;
    size_t bytes = 0;
};

void TakeHeard(Client& client, Heard& heard) {
    for (const std::string& text : client.Heard()) {
        ++heard.messages;
        heard.bytes += text.size();
    }
}

TEST_F(ComingAndGoing, WhoComeFromOneAddressAndGoPayFromOneAllowanceThatOutlivesThem) {
    struct Case {
        const char* what;
        std::vector<std::string> said;
        /// Whether what it says can pass the allowance, and have it dropped rather than refused at the door.
        bool isSomeoneDropped;
    };
    // What each one says once in, well within what its own connection may send.
    const Case cases[] = {
        {"nothing", {}, false},
        {"a large card", {EncodeForServer(MemberUpdate{.properties = {{"ppd", std::string(30'000, 'c')}}})}, true},
        {"calls", std::vector(10, EncodeForServer(Call{kRoomChannelId, "Shot", {std::string(20'000, 's')}})), true},
    };
    for (const auto& [what, said, isSomeoneDropped] : cases) {
        SCOPED_TRACE(what);
        const std::string name = std::string("table for ") + what;
        Client host(service, "host", "198.51.100.1");
        host.Enter(Create{.name = name});
        const auto start = std::chrono::steady_clock::now();
        Heard heard;
        int refusals = 0;
        int drops = 0;
        // Each on a fresh connection, from addresses of one network: in, then out at once; and on until the address has
        // been held back, since a slow build earns back what the churn spends as it goes.
        for (int visit = 0; visit < 1'500 || (refusals + drops == 0 && visit < 30'000); ++visit) {
            Client churner(service, "churner", fmt::format("2001:db8:1:2::{:x}", visit + 1));
            const ServerMessage answer = churner.Ask(Join{.name = name});
            if (const auto* refused = std::get_if<Refused>(&answer)) {
                ASSERT_EQ(refused->code, RefusalCode::NotAllowed);
                EXPECT_FALSE(churner.IsClosed()) << "refused, as on another connection";
                ++refusals;
                continue;
            }
            for (const std::string& text : said) churner.Say(text);
            drops += churner.IsClosed() ? 1 : 0;
            churner.Drop();
            TakeHeard(host, heard);
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_GT(refusals + drops, 0) << "the address was never held back";
        if (!isSomeoneDropped) {
            EXPECT_EQ(drops, 0);
        }
        // A point pays for a message, and for a kilobyte at most: no more than the address could have had the room
        // write by staying. Leaving is paid for too.
        const double points = Room::kAddressBurstPoints + Room::kAddressPointsPerSecond * seconds;
        EXPECT_LE(heard.messages, static_cast<size_t>(points));
        EXPECT_LE(heard.bytes, static_cast<size_t>(points * 1024));
        EXPECT_FALSE(host.IsClosed());
        Client neighbour(service, "neighbour", "2001:db8:1:3::1");
        EXPECT_TRUE(std::holds_alternative<Joined>(neighbour.Ask(Join{.name = name})))
            << "another network has an allowance of its own";
    }
}

}  // namespace
}  // namespace server
