#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "server/http/Message.h"
#include "server/sockets/Sockets.h"
#include "server/sockets/UnknownTokens.h"
#include "server_support/ChildProcess.h"
#include "server_support/RawConnection.h"
#include "server_support/ScratchFolder.h"

// What a socket's opening may cost: its address's rate of handshakes, and the database's time for its token.

namespace {

using namespace std::chrono_literals;
using server::Identity;
using server::UnknownTokens;
using testing::HasSubstr;
using testing::StartsWith;
using Clock = std::chrono::steady_clock;

// Well formed but not the token that Lookups knows, so it gets as far as the database and comes
// back unknown.
const std::string kToken(64, 'c');

/// A database that knows one token, and can be made to fail; it counts what it is asked.
struct Lookups {
    // The result captures `this`, so the Lookups must outlive it. The flag in an answer is true
    // only when the database was reached and has no such token; that is what allows the token to
    // be remembered as unknown.
    server::Identify Identify(std::shared_ptr<UnknownTokens> unknown) {
        return server::IdentifyKnownTokens(
            [this](const std::string& token, std::function<void(std::optional<Identity>, bool)> answer) {
                ++asked;
                if (isFailing) return answer(std::nullopt, false);
                if (token == known) return answer(Identity{.playerId = "player"}, false);
                answer(std::nullopt, true);
            },
            std::move(unknown));
    }

    std::string known = std::string(64, 'a');
    bool isFailing = false;
    int asked = 0;
};

// The callback writes to locals by reference, so `identify` must answer before it returns, as
// Lookups does. The check of `isAnswered` tells a refusal from no answer at all, since both leave
// the player empty.
std::optional<std::string> PlayerOf(const server::Identify& identify, const std::string& token) {
    std::optional<std::string> player;
    bool isAnswered = false;
    identify(token, [&](std::optional<Identity> identity) {
        isAnswered = true;
        if (identity) player = identity->playerId;
    });
    EXPECT_TRUE(isAnswered);
    return player;
}

TEST(Handshakes, ATokenThatCannotBeOneOrWasLatelyUnknownCostsTheDatabaseNothing) {
    Lookups database;
    // Room for 100 tokens and a minute each is far more than this test uses, so nothing is
    // forgotten midway.
    const server::Identify identify = database.Identify(std::make_shared<UnknownTokens>(100, 1min));
    using namespace std::string_literals;
    // Wrong in length by one either way, in case, in one last character past 'f', and in a final
    // NUL. The NUL needs the `s` suffix: a plain "\0" would append nothing and only repeat the
    // 63-character case.
    for (const std::string& malformed :
         std::vector<std::string>{"", std::string(63, 'a'), std::string(65, 'a'), std::string(64, 'A'),
                                  std::string(63, 'a').append("g"), std::string(63, 'a').append("\0"s), "asha"}) {
        EXPECT_EQ(PlayerOf(identify, malformed), std::nullopt) << malformed;
    }
    EXPECT_EQ(database.asked, 0);

    EXPECT_EQ(PlayerOf(identify, kToken), std::nullopt);
    EXPECT_EQ(PlayerOf(identify, kToken), std::nullopt);
    EXPECT_EQ(database.asked, 1) << "the second is refused from what the first was told";

    // A failure to ask tells nothing of the token, and a good token is asked about every time, since it may end.
    database.isFailing = true;
    const std::string other(64, 'd');
    EXPECT_EQ(PlayerOf(identify, other), std::nullopt);
    database.isFailing = false;
    database.known = other;
    EXPECT_EQ(PlayerOf(identify, other), "player");
    EXPECT_EQ(PlayerOf(identify, other), "player");
    // One for kToken, one for the failed lookup and two for the good token.
    EXPECT_EQ(database.asked, 4);
}

TEST(Handshakes, UnknownTokensAreForgottenAfterAWhileAndPastTheirBound) {
    UnknownTokens unknown(2, 1min);
    // Times are offsets from one start, so a minute passes without sleeping.
    const Clock::time_point start = Clock::now();
    unknown.Remember("first", start);
    unknown.Remember("first", start + 1s);
    unknown.Remember("second", start + 2s);
    // Within the minute whether it counts from the first or the second Remember.
    EXPECT_TRUE(unknown.IsKnownUnknown("first", start + 59s));
    unknown.Remember("third", start + 3s);
    EXPECT_FALSE(unknown.IsKnownUnknown("first", start + 3s)) << "the oldest goes first";
    EXPECT_TRUE(unknown.IsKnownUnknown("second", start + 3s));
    // Remembered at 2s for 60s, so it is already forgotten at exactly 62s, while "third" lasts
    // until 63s.
    EXPECT_FALSE(unknown.IsKnownUnknown("second", start + 62s));
    EXPECT_TRUE(unknown.IsKnownUnknown("third", start + 62s));
    EXPECT_EQ(unknown.Size(), 1u);
}

// An admission returns nothing to let a request in and a refusal otherwise, hence the negation.
// Asking is not free: each admitted call uses up one of the address's handshakes.
bool IsAdmitted(const server::Router::Admission& admit, const char* address) {
    return !admit(server::HttpRequest{.peerAddress = address});
}

TEST(Handshakes, AnAddressOpensAsManyAsItMayHoldAndThenSoManyAgainEachHalfMinute) {
    const server::Router::Admission admit = server::HandshakeRate(30);
    EXPECT_FALSE(server::HandshakeRate(0)) << "no cap, no limit";
    // 15 rounds of two addresses in the same /64 use up all 30, so a third address of that network
    // is turned away below.
    for (int i = 0; i < 15; ++i) {
        EXPECT_TRUE(IsAdmitted(admit, "2001:db8:1:2::1"));
        EXPECT_TRUE(IsAdmitted(admit, "2001:db8:1:2:ffff::9")) << "an IPv6 address counts by its /64";
    }
    const auto turned = admit(server::HttpRequest{.peerAddress = "2001:db8:1:2::3"});
    ASSERT_TRUE(turned);
    EXPECT_EQ(turned->reply.status, 429u);
    EXPECT_THAT(turned->reply.body, HasSubstr("1007"));
    EXPECT_EQ(turned->delay, 1s);
    EXPECT_TRUE(IsAdmitted(admit, "2001:db8:1:3::1"));

    // These calls must finish within about a second, or a handshake would have come back before
    // the refusal below.
    for (int i = 0; i < 30; ++i) EXPECT_TRUE(IsAdmitted(admit, "203.0.113.7"));
    EXPECT_FALSE(IsAdmitted(admit, "::ffff:203.0.113.7")) << "an IPv4 address written as IPv6 is that address";
    // One more a second.
    const Clock::time_point deadline = Clock::now() + 10s;
    while (!IsAdmitted(admit, "203.0.113.7") && Clock::now() < deadline) std::this_thread::sleep_for(50ms);
    EXPECT_LT(Clock::now(), deadline);
}

/// The head of the answer to `request`. An upgrade's answer names no length, so it is read until its head is whole,
/// however long a busy server takes, rather than for a fixed while.
std::string HeadOf(const test::RawConnection& connection, std::string_view request) {
    // Stays empty if the request can't be sent, and may be cut short if the connection closes or
    // the deadline passes; callers then fail on the missing status line.
    std::string answer;
    if (!connection.Send(request)) return answer;
    const Clock::time_point deadline = Clock::now() + 10s;
    while (answer.find("\r\n\r\n") == std::string::npos && Clock::now() < deadline) {
        const std::string more = connection.Answer(100ms);
        // Silence for 100ms may only mean a slow server, so the reading stops only if the
        // connection is closed too.
        if (more.empty() && connection.IsClosedWithin(0ms)) break;
        answer += more;
    }
    return answer;
}

TEST(Handshakes, TheRealServerRefusesAnAddressPastItsRateWith429OnBothSockets) {
    const test::ScratchFolder folder;
    // The server is expected in the same folder as the test's own executable.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tovenmark-server");
    // Port 0 lets the system pick free ports, so the game's port has to be read from the log line.
    const test::ChildProcess server({program, "--port=0", "--report-port=0", "--time-port=0",
                                     "--connections-per-address=2", "--database", folder / "server.sqlite"},
                                    folder / "server.log");
    std::uint16_t port = 0;
    std::istringstream(server.AwaitLine(", ports ")) >> port;
    const auto upgrade = [](std::string_view path) {
        return fmt::format(
            "GET {} HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n",
            path);
    };
    {
        // Each opening takes one of the two handshakes. Both connections close at the end of this
        // block, so that what refuses the next ones is the rate and not the number held open.
        const test::RawConnection rooms(port);
        const test::RawConnection friends(port);
        EXPECT_THAT(HeadOf(rooms, upgrade("/rooms")), StartsWith("HTTP/1.1 101"));
        EXPECT_THAT(HeadOf(friends, upgrade("/socket.io/")), StartsWith("HTTP/1.1 101"));
    }
    // Two a half minute, so none comes back meanwhile. A connection closed at once, while the server still counts
    // the two, costs nothing of the rate.
    const auto refusal = [&](std::string_view path) {
        const Clock::time_point deadline = Clock::now() + 10s;
        for (;;) {
            // Taken anew for each try, so the time returned is that of the answered try alone,
            // without the empty ones before it.
            const Clock::time_point asked = Clock::now();
            std::string answer = test::RawConnection(port).Ask(upgrade(path), 10s);
            if (!answer.empty() || Clock::now() > deadline) return std::pair(answer, Clock::now() - asked);
        }
    };
    for (const std::string_view path : {"/rooms", "/socket.io/"}) {
        const auto [answer, waited] = refusal(path);
        EXPECT_THAT(answer, StartsWith("HTTP/1.1 429"));
        EXPECT_THAT(answer, HasSubstr(R"("code":1007)"));
        // Slightly under the refusal's delay of 1s, to leave room for timing.
        EXPECT_GE(waited, 900ms) << "the refusal waits";
    }
    EXPECT_THAT(HeadOf(test::RawConnection(port, "127.0.0.2"), upgrade("/rooms")), StartsWith("HTTP/1.1 101"));
}

}  // namespace
