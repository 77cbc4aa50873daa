#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>
#include <thread>

#include <boost/system/system_error.hpp>
#include <gmock/gmock.h>

#include "protocol/RoomMessages.h"
#include "server_support/ChildProcess.h"
#include "server_support/RoomMember.h"
#include "server_support/ScratchFolder.h"

// What one member's messages cost the others, on the real tovenmark-server over loopback: a member pays for what the
// server writes for it, and the others keep their seats.

namespace {

using namespace protocol::rooms;
using namespace std::chrono_literals;
using testing::ElementsAre;

using Member = test::RoomMember;

/// What the rooms let one client send at once, in points: a message costs one and one more per kilobyte.
constexpr int kBurstPoints = 2000;
constexpr int kBytesPerPoint = 1024;
/// As long as a phone on a train may read nothing, and well within the silence that would end its connection.
constexpr auto kStall = 2s;

class RoomCosts : public testing::Test {
protected:
    test::ScratchFolder folder;
    const test::ChildProcess server = test::StartServerProgram(folder.Path());
    const std::uint16_t port = test::AwaitGamePort(server);
};

/// A call of about `bytes`, whose arguments are `argument` written again and again.
std::string CallOf(size_t bytes, std::string_view argument) {
    std::string text = R"(["call",{"objectId":100000,"name":"Shot","arguments":[)";
    while (text.size() + argument.size() + 4 < bytes) text.append(argument).append(",");
    text.append(argument).append("]}]");
    return text;
}

/// Everything heard until the answer to a ping; a member dropped meanwhile throws.
std::vector<ServerMessage> Drain(Member& member) {
    std::vector<ServerMessage> heard;
    for (const std::string& text : member.HeardUntilPong()) heard.push_back(DecodeFromServer(text).value());
    return heard;
}

bool HeardThatItLeft(const std::vector<ServerMessage>& heard, int number) {
    return std::ranges::any_of(heard, [&](const ServerMessage& message) {
        const auto* left = std::get_if<MemberLeft>(&message);
        return left != nullptr && left->number == number;
    });
}

/// What `member` hears until it hears that `leaver` has left, or for a second at most.
std::vector<ServerMessage> HeardUntilItLeft(Member& member, int leaver) {
    std::vector<ServerMessage> heard;
    for (int round = 0; round < 100 && !HeardThatItLeft(heard, leaver); ++round) {
        if (round > 0) std::this_thread::sleep_for(10ms);
        std::ranges::move(Drain(member), std::back_inserter(heard));
    }
    return heard;
}

TEST_F(RoomCosts, AMemberThatStopsReadingKeepsItsSeatWhateverAnotherSendsWithinItsLimits) {
    struct Case {
        const char* what;
        std::string call;
    };
    // Each burst is within the sender's limits as they are counted on what it sends (under 2,000 points at once).
    const Case cases[] = {
        // The decoder once read 2e9 as a whole number and wrote it out in full, 2.75 times as long.
        {"exponents", CallOf(65'500, "2e9")},
        // Plain text: twice the bytes that a receiver may have waiting.
        {"plain text", CallOf(65'500, R"("abcdefghijklmnopqrstuvwxyz")")},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const std::string name = std::string("table ") + each.what;
        // A phone on a train: it stops reading for a while, and its kernel takes only a little meanwhile.
        Member victim(port, Create{.name = name, .limit = 2}, {}, 4096);
        Member sender(port, Join{.name = name});
        Drain(victim);
        // A burst, and then as much as the allowance lets through, while the other reads nothing.
        const int points = 1 + static_cast<int>(each.call.size()) / kBytesPerPoint;
        for (int i = 0; i < kBurstPoints / points - 1; ++i) sender.Say(each.call);
        const auto pause = std::chrono::duration_cast<std::chrono::nanoseconds>(1s * points / 190.0);
        const auto start = std::chrono::steady_clock::now();
        for (auto at = start + pause; at < start + kStall; at += pause) {
            std::this_thread::sleep_until(at);
            sender.Say(each.call);
        }

        std::vector<ServerMessage> heard;
        try {
            heard = HeardUntilItLeft(victim, sender.number);
        } catch (const boost::system::system_error& dropped) {
            ADD_FAILURE() << "the member that stopped reading was dropped: " << dropped.what();
            continue;
        }
        // Whatever reached it came as it was written.
        for (const ServerMessage& message : heard) {
            if (const auto* call = std::get_if<Call>(&message)) {
                EXPECT_LE(EncodeForClient(*call).size(), each.call.size() + 16);
            }
        }
    }
}

TEST_F(RoomCosts, OneSenderFillsOnlyItsShareOfWhatWaitsForAMember) {
    Member victim(port, Create{.name = "shares"}, {}, 4096);
    Member flooder(port, Join{.name = "shares"});
    Member other(port, Join{.name = "shares"});
    Drain(victim);
    Drain(other);
    // While the victim reads nothing, one floods within its allowance, up to what may wait for the victim from all
    // the others, and another then says something as large.
    const std::string call = CallOf(60'000, "1");
    for (int i = 0; i < 16; ++i) flooder.Say(call);
    EXPECT_THROW(flooder.HeardUntilPong(), boost::system::system_error);
    other.Say(call);
    EXPECT_NO_THROW(other.HeardUntilPong()) << "the flooder took the others' room";
    const std::vector<ServerMessage> heard = HeardUntilItLeft(victim, flooder.number);
    EXPECT_EQ(std::ranges::count_if(heard,
                                    [&](const ServerMessage& message) {
                                        const auto* each = std::get_if<Call>(&message);
                                        return each != nullptr && each->sender == other.number;
                                    }),
              1);
}

TEST_F(RoomCosts, MembersThatComeAndGoCannotFillTheQueueOfOneThatStopsReading) {
    Member victim(port, Create{.name = "revolving door"}, {}, 4096);
    Drain(victim);
    const std::string call = CallOf(60'000, R"("abcdefghijklmnopqrstuvwxyz")");
    const auto start = std::chrono::steady_clock::now();
    // Each one sends more than its share and leaves: together, twice what the victim may have waiting.
    for (int i = 0; i < 8; ++i) {
        std::optional<Member> sender;
        try {
            sender.emplace(port, Join{.name = "revolving door"});
        } catch (const Member::Refusal& refusal) {
            ASSERT_NE(refusal.code, RefusalCode::Missing) << "the victim was dropped, and its room went with it";
            throw;
        }
        for (int j = 0; j < 5; ++j) sender->Say(call);
        try {
            sender->HeardUntilPong();
        } catch (const boost::system::system_error&) {
        }
    }
    ASSERT_LT(std::chrono::steady_clock::now() - start, kSilenceLimit / 2);
    EXPECT_NO_THROW(Drain(victim));
}

TEST_F(RoomCosts, AMemberThatReadsSlowlyKeepsItsSeatHoweverLongAWriteToItLasts) {
    Member reader(port, Create{.name = "slow train"}, {}, 4096);
    Drain(reader);
    const std::string call = CallOf(60'000, "3");
    // Members that come one after another with a call each, so that what waits for the reader stays as much as it may
    // be: each call that finds no room is at fault, and its sender goes. Each tells the number that it had.
    const auto comeWithACall = [&] {
        Member sender(port, Join{.name = "slow train"});
        sender.Say(call);
        try {
            sender.HeardUntilPong();
        } catch (const boost::system::system_error&) {
        }
        return sender.number;
    };
    for (int i = 0; i < 16; ++i) comeWithACall();
    // The reader takes a little all the time, far slower than what waits for it would go out in one write, and says
    // something every second so that it is not silent; one more member comes each second.
    constexpr auto kPace = 50ms;
    int last = 0;
    std::string taken;
    const auto start = std::chrono::steady_clock::now();
    for (auto at = start; at < start + kSilenceLimit + 6s; at += kPace) {
        std::this_thread::sleep_until(at);
        taken += reader.Take(1024);
        if ((at - start) % 1s < kPace) {
            reader.Send(Ping{});
            last = comeWithACall();
        }
    }
    ASSERT_LT(taken.size(), 512u * 1024) << "the reader was not slow";
    const std::string left = EncodeForClient(MemberLeft{last, reader.number});
    while (taken.find(left) == std::string::npos) {
        try {
            taken += reader.Take(64 * 1024);
        } catch (const boost::system::system_error& dropped) {
            FAIL() << "the member that read slowly was dropped: " << dropped.what();
        }
    }
}

TEST_F(RoomCosts, ANewcomerPaysForTheRoomThatItIsToldOf) {
    Member host(port, Create{.name = "heavy"});
    host.Send(RoomUpdate{.properties = {{"notes", std::string(30'000, 'n')}}});
    host.Send(MemberUpdate{.properties = {{"card", std::string(30'000, 'c')}}});
    Drain(host);
    Member churner(port, Join{.name = "heavy"});
    // Each join brings it about 60 KB for one point of its own, unless the room's state costs what it weighs.
    const auto churn = [&] {
        for (int i = 0; i < 60; ++i) {
            churner.Send(Leave{});
            churner.Await<Left>();
            churner.Send(Join{.name = "heavy"});
            churner.Await<Joined>();
        }
    };
    EXPECT_THROW(churn(), boost::system::system_error);
    EXPECT_NO_THROW(Drain(host));
}

TEST_F(RoomCosts, NumbersPassOnAsWrittenOrNotAtAll) {
    Member host(port, Create{.name = "numbers"});
    Member guest(port, Join{.name = "numbers"});
    Drain(host);
    // As the game writes them, whole numbers of any size within range pass on unchanged.
    guest.Say(R"(["call",{"objectId":100000,"name":"Score","arguments":[2000000000,-2147483648,0,"2e9"]}])");
    EXPECT_THAT(
        host.HeardUntilPong(),
        ElementsAre(EncodeForClient(Call{kRoomChannelId, "Score", {2000000000, INT_MIN, 0, "2e9"}, guest.number})));
    // Where a whole number is asked, a number written with a fraction or an exponent is no whole number.
    for (const char* offence : {R"(["call",{"objectId":100000,"name":"Score","arguments":[2e9]}])",
                                R"(["call",{"objectId":1e5,"name":"Score","arguments":[]}])",
                                R"(["call",{"objectId":100000,"name":"Score","arguments":[1.0]}])",
                                R"(["member",{"properties":{"ps":2E0}}])"}) {
        Member hostile(port, Join{.name = "numbers"});
        Drain(host);
        hostile.Say(offence);
        EXPECT_THROW(Drain(hostile), boost::system::system_error) << offence;
        EXPECT_THAT(host.HeardUntilPong(), ElementsAre(EncodeForClient(MemberLeft{hostile.number, host.number})))
            << offence;
    }
}

TEST_F(RoomCosts, ASenderPaysForEveryCopy) {
    Member first(port, Create{.name = "four", .limit = 4});
    Member second(port, Join{.name = "four"});
    Member third(port, Join{.name = "four"});
    Member sender(port, Join{.name = "four"});
    for (Member* member : {&first, &second, &third}) Drain(*member);
    // 16 points each: 60 of them are half a burst as one copy, and half as much again as three.
    const std::string call = CallOf(16'000, "1");
    const int points = 1 + static_cast<int>(call.size() + 11) / kBytesPerPoint;
    for (int i = 0; i < 60; ++i) sender.Say(call);
    for (Member* member : {&first, &second, &third}) {
        const std::vector<ServerMessage> heard = HeardUntilItLeft(*member, sender.number);
        const auto calls =
            std::ranges::count_if(heard, [](const auto& each) { return std::holds_alternative<Call>(each); });
        EXPECT_LE(calls, kBurstPoints / (3 * points) + 1);
        EXPECT_TRUE(HeardThatItLeft(heard, sender.number));
    }
}

TEST(RoomSizes, ARoomHoldsAtMostTheMembersThatTheServerAllows) {
    struct Case {
        std::vector<std::string> options;
        int most;
    };
    for (const auto& [options, most] : {Case{{}, 4}, Case{{"--room-members=6"}, 6}}) {
        test::ScratchFolder folder;
        const test::ChildProcess server = test::StartServerProgram(folder.Path(), options);
        const std::uint16_t port = test::AwaitGamePort(server);
        // Whatever limit was asked for: none, or more than the server allows.
        for (const int limit : {0, 10}) {
            SCOPED_TRACE(testing::Message() << most << " members, limit " << limit);
            const std::string name = "crowd " + std::to_string(limit);
            std::vector<std::unique_ptr<Member>> members;
            members.push_back(std::make_unique<Member>(port, Create{.name = name, .limit = limit}));
            while (std::ssize(members) < most) members.push_back(std::make_unique<Member>(port, Join{.name = name}));
            try {
                Member(port, Join{.name = name});
                ADD_FAILURE() << "one more member came in";
            } catch (const Member::Refusal& refusal) {
                EXPECT_EQ(refusal.code, RefusalCode::Full);
            }
            // A seat that is given up is there for the next.
            members.back()->Send(Leave{});
            members.back()->Await<Left>();
            EXPECT_NO_THROW(Member(port, Join{.name = name}));
        }
    }
}

/// Many members in one room, some of them sending as fast as their allowance lets them: what all the members receive,
/// for each byte that the senders send, is at most what the room's copies of it make, and stays within what the
/// senders' allowances pay for.
TEST_F(RoomCosts, ALargeRoomDoesNotMultiplyItsSendersAllowances) {
    constexpr int kCrowd = 40;
    constexpr int kSenders = 10;
    constexpr auto kSending = 3s;
    const std::string call = CallOf(16'000, "7");
    const std::string end = EncodeForServer(Call{kRoomChannelId, "End", {}});

    // Each from an address of its own, so that each sends with an allowance of its own.
    const auto from = [](int member) { return "127.0.3." + std::to_string(member + 1); };
    std::vector<std::unique_ptr<Member>> members;
    members.push_back(
        std::make_unique<Member>(port, Create{.name = "crowd"}, std::vector<ClientMessage>{}, 0, from(0)));
    for (int i = 1; i < kCrowd; ++i) {
        try {
            members.push_back(
                std::make_unique<Member>(port, Join{.name = "crowd"}, std::vector<ClientMessage>{}, 0, from(i)));
        } catch (const Member::Refusal& refusal) {
            EXPECT_EQ(refusal.code, RefusalCode::Full);
        }
    }
    for (auto& member : members) Drain(*member);

    std::atomic<size_t> sent = 0;
    std::atomic<size_t> received = 0;
    std::vector<std::jthread> threads;
    for (auto& member : members) {
        threads.emplace_back([&, member = member.get()] {
            try {
                for (std::string text = member->Hear(); text.find(R"("End")") == std::string::npos;
                     text = member->Hear()) {
                    received += text.size();
                }
            } catch (const boost::system::system_error&) {
            }
        });
    }
    const auto start = std::chrono::steady_clock::now();
    {
        std::vector<std::jthread> senders;
        for (size_t i = 0; i < std::min<size_t>(kSenders, members.size()); ++i) {
            senders.emplace_back([&, member = members[i].get()] {
                // 190 points a second, as counted on what comes in.
                const auto pause = 1s * static_cast<double>(1 + call.size() / kBytesPerPoint) / 190;
                for (auto at = start; at < start + kSending;
                     at += std::chrono::duration_cast<std::chrono::nanoseconds>(pause)) {
                    std::this_thread::sleep_until(at);
                    member->Say(call);
                    sent += call.size();
                }
            });
        }
    }
    for (auto& member : members) member->Say(end);
    threads.clear();

    const double perByte = static_cast<double>(received) / static_cast<double>(sent);
    std::printf("%zu members, %zu bytes sent, %zu received: %.2f a byte\n", members.size(), sent.load(),
                received.load(), perByte);
    EXPECT_LE(members.size(), 4u);
    EXPECT_LE(perByte, 3.1);
}

}  // namespace
