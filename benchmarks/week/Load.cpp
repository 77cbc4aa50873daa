/*
 * Plays the clients of the load against one server over loopback sockets, and puts their times and
 * counts into a Figures shared by all threads. RoomPlayer and FriendClient log in over HTTP, open
 * a TextSocket and finish the handshake in their constructors, so one that exists is ready to
 * send, and destroying it ends its connection. An answer that is refused, unreadable or too late
 * throws; the playing loops catch that, hand it to Figures::Fail and begin afresh with new
 * connections. MakeFriends has to run before PlayFriends, which signs in with the accounts it
 * made.
 */
#include "Load.h"

#include <algorithm>
#include <optional>
#include <random>
#include <thread>

#include <fmt/format.h>

#include "TextSocket.h"
#include "protocol/FriendOperations.h"
#include "protocol/RoomMessages.h"
#include "protocol/SocialOperations.h"
#include "protocol/SocketIo.h"
#include "server_support/HttpClient.h"

namespace week {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
namespace rooms = protocol::rooms;
namespace socketio = protocol::socketio;

// The limit on one wait for an answer. FriendClient's messages spell out the 10 s, so they must
// change along with it.
constexpr auto kAnswerWait = 10s;
constexpr size_t kRecordBytes = 4096;
constexpr size_t kAimBytes = 160;
// With the login before them, ten requests to a guest: at a gap of 64 ms a guest takes at least
// 0.64 s.
constexpr int kSavesPerGuest = 9;
constexpr size_t kMostFailuresKept = 20;
// Keeps a loop whose connection fails at once from spinning, and from filling the kept failures
// with copies of one error.
constexpr auto kAfterFailure = 1s;

/// Sleeps until `until`, and returns false at once when the run is stopping.
bool Rest(const Figures& figures, Clock::time_point until) {
    // In steps of 100 ms at most, so that a thread with a long rest ahead still sees `stopping`
    // soon after it is set. A time already past gives no sleep, and PlayFriends uses that to ask
    // only whether to go on.
    while (!figures.stopping && Clock::now() < until)
        std::this_thread::sleep_for(std::min<Clock::duration>(until - Clock::now(), 100ms));
    return !figures.stopping;
}

/// As full of quotes as a real record, and different each time, since SQLite skips pages that have not changed.
std::string Record(int player, int sequence) {
    std::string record = "{";
    // Whole fields are added until the length is reached, so a record passes 4096 bytes by less
    // than one field. The fields share one number: player 3 at sequence 2 writes 5 in all of them.
    for (int i = 0; record.size() < kRecordBytes; ++i) record += fmt::format(R"("field{}":{},)", i, player + sequence);
    // The last comma becomes the closing brace, which leaves the length as it was.
    record.back() = '}';
    return record;
}

/// Runs `work` and adds how long it took.
auto Timed(Latencies& latencies, const auto& work) {
    const Clock::time_point start = Clock::now();
    // The result is held while the clock is read, so `work` must return something; work with
    // nothing to give returns 0. When it throws, no time is added, so failed requests do not show
    // in the latencies.
    auto result = work();
    latencies.Add(Clock::now() - start);
    return result;
}

/// A player of the rooms, logged in and in a room once made.
class RoomPlayer {
public:
    // The token is built before the socket, so the login is over when the socket opens. The
    // welcome's time runs from Hello to Welcome, without the login or the connecting. The wait for
    // Joined means that a host has its room before the guest asks to join it.
    RoomPlayer(const Ports& ports, const std::string& device, const std::string& from,
               const rooms::ClientMessage& entry, Figures& figures)
        : token(LogIn(ports, device, from, figures)), socket(ports.game, from, rooms::kPath) {
        Timed(figures.welcome, [&] {
            Send(rooms::Hello{token});
            return Await<rooms::Welcome>();
        });
        Send(entry);
        Await<rooms::Joined>();
    }

    void Send(const rooms::ClientMessage& message) { socket.Send(rooms::EncodeForServer(message)); }

    template <class Message>
    Message Await() {
        // One deadline for the whole wait, so that a stream of other messages does not renew it.
        const Clock::time_point deadline = Clock::now() + kAnswerWait;
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            // Past the deadline this waits for nothing, yet still takes a message that has already
            // come.
            const std::optional<std::string> text = socket.Receive(std::max(left, 0ms));
            if (!text) throw std::runtime_error(fmt::format("No {} within {} s", Message::kTag, kAnswerWait.count()));
            const std::optional<rooms::ServerMessage> message = rooms::DecodeFromServer(*text);
            if (!message) throw std::runtime_error("Cannot read " + *text);
            if (const auto* wanted = std::get_if<Message>(&*message)) return *wanted;
            // A refusal ends the wait at once instead of after ten seconds. Other kinds are
            // dropped for good, so a caller cannot await them afterwards.
            if (std::holds_alternative<rooms::Refused>(*message)) throw std::runtime_error("Refused: " + *text);
        }
    }

    /// Waits for the call numbered `serial`, passing over whatever else comes.
    void AwaitCall(int serial) {
        for (;;) {
            const rooms::Call call = Await<rooms::Call>();
            // Each call passed over starts a new wait of ten seconds, since Await sets its own
            // deadline. The emptiness test has to come before `front`.
            if (!call.arguments.empty() && call.arguments.front() == rooms::Value(serial)) return;
        }
    }

    /// The other player hears it.
    static void Relay(RoomPlayer& caller, RoomPlayer& callee, int serial) {
        // The serial goes first because AwaitCall compares the first argument alone; the text
        // after it only gives the call its size.
        caller.Send(rooms::Call{rooms::kRoomChannelId, "SetTrajectory", {serial, std::string(kAimBytes, 'a')}});
        callee.AwaitCall(serial);
    }

private:
    static std::string LogIn(const Ports& ports, const std::string& device, const std::string& from, Figures& figures) {
        // This client lasts for the login alone; the token is all that the socket needs from it.
        test::HttpClient http(ports.game, from);
        Timed(figures.login, [&] { return http.LogIn(device); });
        ++figures.logins;
        return http.loginToken;
    }

    std::string token;
    TextSocket socket;
};

Friend SignUp(const Ports& ports, const std::string& from, const std::string& name) {
    test::HttpClient http(ports.game, from);
    const auto account = http.Call(protocol::SocialSignIn{name, "week of players", true, true});
    return {name, account.accessToken, account.socialId};
}

/// One end of the friends socket, signed in and registered.
class FriendClient {
public:
    // `start` is the first member, so the time covers the HTTP login, the upgrade and both steps
    // of the handshake. The Connect packet goes out only after the server's Open, and `addUser`
    // only after the server's Connect. No answer to `addUser` is awaited.
    FriendClient(const Ports& ports, const std::string& from, const Friend& self, const Friend& other, Figures& figures)
        : start(Clock::now()),
          token(LogIn(ports, from, self, figures)),
          socket(ports.game, from, fmt::format("{}?{}", socketio::kPath, socketio::kQuery)) {
        Await(socketio::PacketType::Open);
        socket.Send(socketio::Encode(socketio::ConnectPacket(token)));
        Await(socketio::PacketType::Connect);
        figures.friendsSignIn.Add(Clock::now() - start);
        Emit("addUser", fmt::format(R"({{"facebookId":"{}","friendIds":"{}"}})", self.socialId, other.socialId));
    }

    void Emit(const std::string& event, const std::string& json) {
        socket.Send(socketio::Encode({.type = socketio::PacketType::Event, .payload = json, .event = event}));
    }

    /// Answers the server's pings until nothing has come for `wait`.
    void Tend(std::chrono::milliseconds wait) {
        while (Next(wait)) wait = 0ms;
    }

    void AwaitEvent(const std::string& event) {
        const Clock::time_point deadline = Clock::now() + kAnswerWait;
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            // A ping is answered inside Next and then comes back as a packet that does not match,
            // so the wait goes on with what is left of its time.
            const auto packet = Next(std::max(left, 0ms));
            if (!packet) throw std::runtime_error("No " + event + " within 10 s");
            if (packet->type == socketio::PacketType::Event && packet->event == event) return;
        }
    }

private:
    static std::string LogIn(const Ports& ports, const std::string& from, const Friend& self, Figures& figures) {
        test::HttpClient http(ports.game, from);
        ++figures.logins;
        return http.Call(protocol::LoginWithSocialToken{self.accessToken}).token;
    }

    // Every read of this socket goes through here, so a ping is answered whichever wait is under
    // way, and a refusal or a close throws out of any of them. Empty means that nothing came in
    // time.
    std::optional<socketio::Packet> Next(std::chrono::milliseconds wait) {
        const std::optional<std::string> text = socket.Receive(wait);
        if (!text) return std::nullopt;
        std::optional<socketio::Packet> packet = socketio::Decode(*text);
        if (!packet) throw std::runtime_error("Cannot read " + *text);
        if (packet->type == socketio::PacketType::Ping)
            socket.Send(socketio::Encode({.type = socketio::PacketType::Pong}));
        if (packet->type == socketio::PacketType::ConnectError || packet->type == socketio::PacketType::Disconnect ||
            packet->type == socketio::PacketType::Close)
            throw std::runtime_error("Turned away: " + *text);
        return packet;
    }

    // Drops packets of other types. A refused sign-in does not use up the full wait, since Next
    // throws on ConnectError before the types are compared.
    void Await(socketio::PacketType type) {
        const Clock::time_point deadline = Clock::now() + kAnswerWait;
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            const auto packet = Next(std::max(left, 0ms));
            if (!packet) throw std::runtime_error("The friends socket did not answer within 10 s");
            if (packet->type == type) return;
        }
    }

    Clock::time_point start;
    std::string token;
    TextSocket socket;
};

// The inside of a JSON object without its braces, so that the reply can add a field to the same
// terms. The room's name is the two ids joined, challenger first: 12 challenging 34 gives 1234,
// and the other way round 3412.
std::string Terms(const Friend& challenger, const Friend& receiver) {
    return fmt::format(R"("challenger":"{}","receiver":"{}","roomName":"{}{}","roomIndex":0,"gameMode":0,"gameType":1)",
                       challenger.socialId, receiver.socialId, challenger.socialId, receiver.socialId);
}

}  // namespace

void Latencies::Add(Clock::duration time) {
    const std::scoped_lock guard(lock);
    values.push_back(std::chrono::duration<float, std::milli>(time).count());
}

std::vector<float> Latencies::Take() {
    const std::scoped_lock guard(lock);
    // Leaves the list empty, so that each sample holds only the times since the one before, and
    // the list does not grow with the length of the run.
    return std::exchange(values, {});
}

void Figures::Fail(const std::exception& error) {
    // Every failure is counted, but its text is kept only while there is room: 25 failures between
    // two calls of TakeFailures add 25 to `errors` and leave the first 20 texts.
    ++errors;
    const std::scoped_lock guard(failureLock);
    if (failures.size() < kMostFailuresKept) failures.emplace_back(error.what());
}

std::vector<std::string> Figures::TakeFailures() {
    const std::scoped_lock guard(failureLock);
    return std::exchange(failures, {});
}

void PlayRooms(const Ports& ports, int pair, const std::string& from, Figures& figures) {
    // Seeded with the pair's number, so that a pair draws the same row of lengths in each run.
    std::mt19937 random(pair);
    // The first sessions end at different times, so that the players come and go evenly from the start.
    std::uniform_int_distribution<int> seconds(60, 180);
    Clock::duration length = std::chrono::seconds(std::uniform_int_distribution(5, 180)(random));
    for (int session = 0; !figures.stopping; ++session, length = std::chrono::seconds(seconds(random))) {
        try {
            // The session's number gives each session a new room name, while the two devices below
            // stay the same from one session to the next.
            const std::string name = fmt::format("week-{}-{}", pair, session);
            RoomPlayer host(ports, fmt::format("week-room-{}-host", pair), from,
                            rooms::Create{.name = name, .limit = 2}, figures);
            RoomPlayer guest(ports, fmt::format("week-room-{}-guest", pair), from, rooms::Join{.name = name}, figures);
            const Clock::time_point start = Clock::now();
            // Turns are timed from `start` and not from the turn before, so a slow relay does not
            // shift the later ones; a late turn starts at once. The length is compared before the
            // rest, so 5 s gives turns 0 to 5, twelve calls, when the relays are quick.
            for (int turn = 0; Clock::now() - start < length && Rest(figures, start + turn * 1s); ++turn) {
                if (turn % 2 == 0) {
                    host.Send(rooms::Ping{});
                    guest.Send(rooms::Ping{});
                }
                // No serial repeats within a session: turn 3 sends 6 to the guest and 7 to the
                // host.
                RoomPlayer::Relay(host, guest, 2 * turn);
                RoomPlayer::Relay(guest, host, 2 * turn + 1);
                figures.calls += 2;
            }
            // Reached when the run is stopping too. A failure skips it, and then the connections
            // simply end as the players are destroyed.
            host.Send(rooms::Leave{});
            guest.Send(rooms::Leave{});
            figures.roomSessions += 2;
        } catch (const std::exception& error) {
            figures.Fail(error);
            Rest(figures, Clock::now() + kAfterFailure);
        }
    }
}

std::pair<Friend, Friend> MakeFriends(const Ports& ports, int pair, const std::string& from) {
    // Both accounts must exist before either invitation, since each names the other. Nothing is
    // caught here, so a failure reaches the caller.
    std::pair<Friend, Friend> made{SignUp(ports, from, fmt::format("week {} a", pair)),
                                   SignUp(ports, from, fmt::format("week {} b", pair))};
    test::HttpClient http(ports.game, from);
    http.Call(protocol::Invite{made.first.accessToken, made.second.name});
    http.Call(protocol::Invite{made.second.accessToken, made.first.name});
    return made;
}

void PlayFriends(const Ports& ports, int pair, const std::string& from, const std::pair<Friend, Friend>& friends,
                 Figures& figures) {
    std::mt19937 random(pair);
    std::uniform_int_distribution<int> sessionSeconds(300, 600);
    // The first session takes 55 off its first draw, so that challenge comes after 5 to 65 s
    // instead of 60 to 120.
    std::uniform_int_distribution<int> challengeSeconds(60, 120);
    for (bool isFirst = true; Rest(figures, Clock::now()); isFirst = false) {
        try {
            const auto& [a, b] = friends;
            // The access tokens from MakeFriends serve every session; each client trades one for a
            // login token of its own.
            FriendClient first(ports, from, a, b, figures);
            FriendClient second(ports, from, b, a, figures);
            ++figures.friendSessions;
            const Clock::time_point end = Clock::now() + std::chrono::seconds(sessionSeconds(random));
            // The first challenges come soon and at different times; later ones a minute or two apart.
            Clock::time_point next =
                Clock::now() + std::chrono::seconds(isFirst ? challengeSeconds(random) - 55 : challengeSeconds(random));
            for (bool isTheFirstWho = true; Clock::now() < end && !figures.stopping;) {
                // On a quiet socket each Tend waits 100 ms, which paces this loop without a sleep.
                // It also takes in what has come meanwhile, so that little is left to read once a
                // challenge is being timed.
                first.Tend(100ms);
                second.Tend(100ms);
                if (Clock::now() < next) continue;
                FriendClient& challenger = isTheFirstWho ? first : second;
                FriendClient& receiver = isTheFirstWho ? second : first;
                const std::string terms = isTheFirstWho ? Terms(a, b) : Terms(b, a);
                // The time covers the whole exchange, there and back. The receiver replies only
                // after the challenge has reached it, so the order of the four steps must stay.
                Timed(figures.challenge, [&] {
                    challenger.Emit("sendChallenge", "{" + terms + "}");
                    receiver.AwaitEvent("onGetChallenge");
                    receiver.Emit("manageChallenge", "{" + terms + R"(,"res":1})");
                    challenger.AwaitEvent("onChallengeResponse");
                    return 0;
                });
                ++figures.challenges;
                // The roles swap only after a finished challenge. A failure ends the session, and
                // the next one starts with the first friend again.
                isTheFirstWho = !isTheFirstWho;
                next = Clock::now() + std::chrono::seconds(challengeSeconds(random));
            }
        } catch (const std::exception& error) {
            figures.Fail(error);
            Rest(figures, Clock::now() + kAfterFailure);
        }
    }
}

void LogInAndSave(const Ports& ports, int thread, const std::string& from, std::chrono::milliseconds gap,
                  Figures& figures) {
    std::optional<test::HttpClient> client;
    Clock::time_point next = Clock::now();
    // Keeps requests `gap` apart by their starts, without saving up those that were missed. At 64
    // ms, a request of 10 ms is followed by a rest of 54; one of 200 ms is followed at once, and
    // the 136 ms lost are not made up.
    const auto pace = [&] { return Rest(figures, next = std::max(next + gap, Clock::now())); };
    for (int guest = 0; pace(); ++guest) {
        try {
            // One client serves guest after guest. A failure drops it, and the next guest gets a
            // new one; the guest that failed is not tried again.
            if (!client) client.emplace(ports.game, from);
            Timed(figures.login, [&] { return client->LogIn(fmt::format("week-guest-{}-{}", thread, guest)); });
            ++figures.logins;
            ++figures.guests;
            for (int save = 1; save <= kSavesPerGuest && pace(); ++save) {
                Timed(figures.save, [&] {
                    // No token is passed, so the save relies on the login made before it on this
                    // same client. `save` runs from 1 to 9 for each guest.
                    return client->Call(protocol::SetPlayerData{"LastLogin", 1, Record(guest, save), save});
                });
                ++figures.saves;
            }
        } catch (const std::exception& error) {
            figures.Fail(error);
            client.reset();
            Rest(figures, Clock::now() + kAfterFailure);
        }
    }
}

void Report(const Ports& ports, const std::string& from, double perSecond, Figures& figures) {
    // With the account, about 3.9 KB as the server keeps it.
    const std::string role = std::string(3860, 'r');
    // Five a second makes a gap of 200 ms. `perSecond` must be above zero, since it divides.
    const auto gap = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / perSecond));
    std::optional<test::HttpClient> client;
    Clock::time_point next = Clock::now();
    for (int report = 0; Rest(figures, next = std::max(next + gap, Clock::now())); ++report) {
        try {
            if (!client) client.emplace(ports.reports, from);
            // The number of the report is its account. The first body is 20 bytes of names and
            // number and 3860 of role, 3880 together.
            const test::HttpReply reply =
                client->Post("/game/roleLogin", fmt::format("account={}&role_name={}", report, role));
            if (reply.status == 200) {
                ++figures.reports;
            } else if (reply.status == 429) {
                // Too many requests is an expected answer and no failure: the client is kept and
                // no rest is added, so the pace stays the same.
                ++figures.refusedReports;
            } else {
                throw std::runtime_error(fmt::format("A report was answered {} {}", reply.status, reply.body));
            }
        } catch (const std::exception& error) {
            figures.Fail(error);
            client.reset();
            Rest(figures, Clock::now() + kAfterFailure);
        }
    }
}

void Probe(const Ports& ports, Figures& figures) {
    constexpr int kRelays = 5;
    std::optional<test::HttpClient> http;
    std::optional<RoomPlayer> host;
    std::optional<RoomPlayer> guest;
    // Both numbers live outside the loop, so they go on rising across reconnections. A save that
    // fails has used up its number, as it is raised before the call.
    int sequence = 0;
    int serial = 0;
    Clock::time_point next = Clock::now();
    for (int room = 0; Rest(figures, next = std::max(next + 1s, Clock::now())); ++room) {
        try {
            if (!http) http.emplace(ports.game);
            // An empty `host` stands for both players, since the catch below empties them
            // together. The room is named after the round: a failure in round 7 leads to
            // week-probe-8, not back to the old room.
            if (!host) {
                const std::string name = fmt::format("week-probe-{}", room);
                guest.reset();
                // The logins and welcomes of these two go into the load's own figures, because
                // RoomPlayer records them there; the probe's figures get only what is timed below.
                host.emplace(ports, "week-probe-host", "127.0.0.2", rooms::Create{.name = name, .limit = 2}, figures);
                guest.emplace(ports, "week-probe-guest", "127.0.0.2", rooms::Join{.name = name}, figures);
            }
            Timed(figures.probeLogin, [&] { return http->LogIn("week-probe"); });
            Timed(figures.probeSave, [&] {
                ++sequence;
                return http->Call(protocol::SetPlayerData{"LastLogin", 1, Record(0, sequence), sequence});
            });
            host->Send(rooms::Ping{});
            guest->Send(rooms::Ping{});
            for (int relay = 0; relay < kRelays; ++relay, ++serial) {
                // The two take turns, three relays from the host and two from the guest. A failed
                // relay does not raise `serial`, but its number is then used on new connections.
                Timed(figures.probeRelay, [&] {
                    relay % 2 == 0 ? RoomPlayer::Relay(*host, *guest, serial)
                                   : RoomPlayer::Relay(*guest, *host, serial);
                    return 0;
                });
            }
        } catch (const std::exception& error) {
            figures.Fail(error);
            // All three are dropped, whichever failed, so that no answer still on its way is met
            // by a later round.
            http.reset();
            host.reset();
            guest.reset();
        }
    }
}

}  // namespace week
