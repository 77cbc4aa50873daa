// Holds many two-player rooms on the real server program over loopback. Each room relays two calls a second, and
// each player also pings and carries a card as the game does. `./bench rooms [ROOMS [SECONDS]]`
//
// `./bench rooms searches [ROOMS [SECONDS [HELD [SEARCHERS]]]]` adds a lobby of HELD rooms that one player each holds
// open, SEARCHERS clients that search it with the largest filter, as fast as they are answered, and reconnect
// whenever they are dropped, and a newcomer who creates a room ten times a second; and reports, beside the relay of
// the other rooms, its worst case and the newcomers' time to join.
//
// The players are spread over threads of their own, each holding whole rooms, so that they are not what is measured;
// and over many loopback addresses, as players come from many, each under the server's cap for one address.

#include <algorithm>
#include <atomic>
#include <charconv>
#include <csignal>
#include <deque>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <unistd.h>

#include "base/Files.h"
#include "protocol/RoomMessages.h"
#include "server/sockets/Frames.h"
#include "server_support/ChildProcess.h"
#include "server_support/HttpClient.h"
#include "server_support/ScratchFolder.h"

namespace {

namespace asio = boost::asio;
using namespace protocol::rooms;
using namespace std::chrono_literals;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr int kRooms = 8000;
/// The searches mode: fewer rooms that relay, beside a lobby of rooms held open and the searchers that walk it.
constexpr int kSearchRooms = 1000;
constexpr int kHeldRooms = 2000;
constexpr int kSearchers = 500;
constexpr size_t kSearchersPerAddress = 10;
constexpr size_t kNewcomers = 16;
constexpr int kSeconds = 20;
constexpr int kAtOnce = 32;
constexpr unsigned kMostThreads = 8;
/// Under the server's cap of the connections of one address.
constexpr size_t kPlayersPerAddress = 250;
constexpr size_t kCardBytes = 2048;
constexpr size_t kAimBytes = 160;
constexpr auto kDrainTime = 2s;
constexpr auto kSetUpLimit = 300s;
constexpr std::string_view kArguments = R"("arguments":[)";
constexpr std::string_view kRelayReport = "99% within ";

void Rethrow(std::exception_ptr failure) {
    if (failure) std::rethrow_exception(failure);
}

std::vector<std::string> LogIn(std::uint16_t port, size_t players) {
    std::vector<std::string> tokens(players);
    std::vector<std::jthread> threads;
    threads.reserve(kAtOnce);
    for (size_t first = 0; first < kAtOnce; ++first) {
        threads.emplace_back([&, first] {
            test::HttpClient client(port);
            for (size_t player = first; player < players; player += kAtOnce) {
                client.LogIn(fmt::format("device-{}", player));
                tokens[player] = client.loginToken;
            }
        });
    }
    threads.clear();
    return tokens;
}

/// A client that speaks the framing itself, as cheaply as it can, once Beast has done the handshake.
struct Player {
    Player(asio::io_context& io, std::string token, asio::ip::address_v4 address)
        : socket(io), token(std::move(token)), address(address) {}

    void Send(const ClientMessage& message) {
        std::string frame;
        server::AppendFrame(frame, server::FrameKind::Text, EncodeForServer(message), true);
        boost::system::error_code seenByTheReader;
        asio::write(socket, asio::buffer(frame), seenByTheReader);
    }

    tcp::socket socket;
    /// Made anew for each connection.
    std::optional<server::FrameReader> reader{std::in_place, kMaxMessageBytes, false};
    std::string token;
    asio::ip::address_v4 address;
    bool isInRoom = false;
};

/// The next message from the server, skipping its pongs.
awaitable<std::string> NextMessage(Player& player) {
    for (;;) {
        const server::FrameReader::Event event = player.reader->Next();
        if (event.kind == server::FrameReader::Event::Message) co_return std::string(event.payload);
        if (event.kind == server::FrameReader::Event::NeedMore) {
            const std::span<char> space = player.reader->Space();
            player.reader->Commit(
                co_await player.socket.async_read_some(asio::buffer(space.data(), space.size()), use_awaitable));
        } else if (event.kind != server::FrameReader::Event::Pong) {
            throw std::runtime_error("The server broke the framing");
        }
    }
}

/// Opens the player's connection from its own address and logs in.
awaitable<void> Connect(Player& player, tcp::endpoint server) {
    player.socket.open(tcp::v4());
    // The port is chosen on connecting, for this server alone, and not for the address as a whole.
    player.socket.set_option(asio::detail::socket_option::boolean<IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT>(true));
    player.socket.bind({player.address, 0});
    co_await player.socket.async_connect(server, use_awaitable);
    player.socket.set_option(tcp::no_delay(true));
    {
        boost::beast::websocket::stream<tcp::socket&, false> handshake(player.socket);
        co_await handshake.async_handshake("localhost", kPath, use_awaitable);
    }
    player.Send(Hello{player.token});
    co_await NextMessage(player);
}

/// What the threads share.
struct Progress {
    size_t players = 0;
    std::atomic<size_t> entered = 0;
    std::atomic<unsigned> doneSending = 0;
    std::atomic<unsigned> stopped = 0;
    std::mutex failureLock;
    std::exception_ptr failure;
};

/// One thread's players and rooms.
class Crowd {
public:
    Crowd(tcp::endpoint server, std::chrono::seconds duration, Progress& progress)
        : server(server), duration(duration), progress(progress) {}

    void Add(std::string token, asio::ip::address_v4 address) { players.emplace_back(io, std::move(token), address); }

    void Run() {
        for (size_t first = 0; first < kAtOnce; ++first) co_spawn(io, FillRooms(first), Rethrow);
        co_spawn(io, Pace(), Rethrow);
        io.run_for(kSetUpLimit + duration);
    }

    size_t InRoom() const { return std::ranges::count(players, true, &Player::isInRoom); }
    size_t Sent() const { return sentAt.size(); }
    const std::vector<float>& RelayMilliseconds() const { return relayMilliseconds; }

private:
    awaitable<void> FillRooms(size_t first) {
        for (size_t room = first; 2 * room < players.size(); room += kAtOnce) {
            const std::string name = fmt::format("bench-{}-{}", fmt::ptr(this), room);
            const ClientMessage create = Create{.name = name, .limit = 2};
            const ClientMessage join = Join{.name = name};
            co_await Enter(players[2 * room], create);
            co_await Enter(players[2 * room + 1], join);
        }
    }

    awaitable<void> Enter(Player& player, const ClientMessage& request) {
        co_await Connect(player, server);
        player.Send(request);
        const std::string answer = co_await NextMessage(player);
        if (!answer.starts_with(R"(["joined")")) throw std::runtime_error("A player was refused");
        player.Send(MemberUpdate{.properties = {{"ps", 2}, {"ppd", std::string(kCardBytes, 'c')}}});
        player.isInRoom = true;
        ++progress.entered;
        Listen(player);
    }

    void Listen(Player& player) {
        const std::span<char> space = player.reader->Space();
        player.socket.async_read_some(
            asio::buffer(space.data(), space.size()), [this, &player](boost::system::error_code error, size_t size) {
                player.isInRoom = !error;
                if (error) return;
                player.reader->Commit(size);
                const Clock::time_point now = Clock::now();
                for (auto event = player.reader->Next(); event.kind == server::FrameReader::Event::Message;
                     event = player.reader->Next()) {
                    Heard(event.payload, now);
                }
                Listen(player);
            });
    }

    /// Only the calls matter, and their first argument is the number under which they were sent.
    void Heard(std::string_view text, Clock::time_point now) {
        if (!text.starts_with(R"(["call")")) return;
        const size_t at = text.find(kArguments);
        size_t serial = 0;
        if (at == std::string_view::npos) return;
        std::from_chars(text.data() + at + kArguments.size(), text.data() + text.size(), serial);
        relayMilliseconds.push_back(std::chrono::duration<float, std::milli>(now - sentAt.at(serial)).count());
    }

    /// Goes round the players once a second, evenly, on a schedule that slow answers do not stretch. The calls begin
    /// once every thread's players are all in their rooms.
    awaitable<void> Pace() {
        asio::steady_timer timer(io);
        const Clock::time_point start = Clock::now();
        const auto gap = Clock::duration(1s) / std::ssize(players);
        const size_t callsWanted = players.size() * duration.count();
        for (size_t turn = 0; sentAt.size() < callsWanted;) {
            timer.expires_after(1ms);
            co_await timer.async_wait(use_awaitable);
            for (const size_t due = (Clock::now() - start) / gap; turn < due && sentAt.size() < callsWanted; ++turn) {
                TakeTurn(turn % players.size(), turn / players.size());
            }
        }
        ++progress.doneSending;
        timer.expires_after(kDrainTime);
        co_await timer.async_wait(use_awaitable);
        io.stop();
    }

    void TakeTurn(size_t index, size_t second) {
        Player& player = players[index];
        if (player.isInRoom && (second + index) % kPingInterval.count() == 0) player.Send(Ping{});
        if (progress.entered < progress.players) return;
        const int serial = static_cast<int>(sentAt.size());
        sentAt.push_back(Clock::now());
        player.Send(Call{kRoomChannelId, "SetTrajectory", {serial, std::string(kAimBytes, 'a')}});
    }

    asio::io_context io{1};
    const tcp::endpoint server;
    const std::chrono::seconds duration;
    Progress& progress;
    std::deque<Player> players;
    std::vector<Clock::time_point> sentAt;
    std::vector<float> relayMilliseconds;
};

/// The searches mode's lobby, on a thread of its own: rooms that one player each holds open and listed, searchers
/// that ask as fast as they are answered with a large filter that none of those rooms passes and reconnect whenever
/// the server refuses them (drops them, or tells them that their address has searched enough), and newcomers who
/// create a room of their own now and then and time it.
class Lobby {
public:
    Lobby(tcp::endpoint server, Progress& progress, unsigned crowds)
        : server(server), progress(progress), crowds(crowds) {}

    void AddHolder(std::string token, asio::ip::address_v4 address) {
        holders.emplace_back(io, std::move(token), address);
    }
    void AddSearcher(std::string token, asio::ip::address_v4 address) {
        searchers.emplace_back(io, std::move(token), address);
    }
    void AddNewcomer(std::string token, asio::ip::address_v4 address) {
        newcomers.emplace_back(io, std::move(token), address);
    }

    void Run() {
        for (size_t first = 0; first < kAtOnce; ++first) co_spawn(io, Hold(first), Rethrow);
        co_spawn(io, Watch(), Rethrow);
        co_spawn(io, KeepHolding(), Rethrow);
        io.run_for(kSetUpLimit + kLongestRun);
    }

    std::vector<float>& JoinMilliseconds() { return joinMilliseconds; }
    size_t Searches() const { return searches; }
    size_t Refusals() const { return refusals; }
    size_t SearcherConnections() const { return searcherConnections; }
    double SearchSeconds() const { return std::chrono::duration<double>(searchesEnded - searchesBegan).count(); }

private:
    static constexpr auto kLongestRun = 600s;
    static constexpr auto kNewcomerGap = 100ms;

    awaitable<void> Hold(size_t first) {
        for (size_t index = first; index < holders.size(); index += kAtOnce) {
            Player& holder = holders[index];
            co_await Connect(holder, server);
            // Each room different from the others, so that none may stand for another.
            holder.Send(
                Create{.lobby = std::string(kLobby),
                       .limit = 2,
                       .properties = {{"C0", 100}, {"C1", static_cast<int>(index)}, {"C2", 1}, {"C3", 99}, {"C4", 1}}});
            if (!(co_await NextMessage(holder)).starts_with(R"(["joined")")) {
                throw std::runtime_error("A room's holder was refused");
            }
            holder.isInRoom = true;
            ++progress.entered;
            Drain(holder);
        }
    }

    /// Holders and newcomers only need to keep up with the pings of their connections, which the server needs none of.
    void Drain(Player& player) {
        const std::span<char> space = player.reader->Space();
        player.socket.async_read_some(asio::buffer(space.data(), space.size()),
                                      [this, &player](boost::system::error_code error, size_t size) {
                                          if (error) return;
                                          player.reader->Commit(size);
                                          while (player.reader->Next().kind == server::FrameReader::Event::Message) {
                                          }
                                          Drain(player);
                                      });
    }

    awaitable<void> Search(Player& player) {
        const ClientMessage search = JoinRandom{.lobby = std::string(kLobby), .limit = 2, .filter = LargeFilter()};
        while (!isStopping) {
            try {
                co_await Connect(player, server);
                ++searcherConnections;
                while (!isStopping) {
                    player.Send(search);
                    const std::string answer = co_await NextMessage(player);
                    if (!answer.starts_with(R"(["refused")")) throw std::runtime_error("A search found a room");
                    ++(answer == kOverAllowance ? refusals : searches);
                    // As a client would that hoped another connection might have an allowance of its own.
                    if (answer == kOverAllowance) break;
                }
            } catch (const boost::system::system_error&) {
            }
            boost::system::error_code ignored;
            player.socket.close(ignored);
            player.reader.emplace(kMaxMessageBytes, false);
        }
    }

    awaitable<void> Arrive() {
        asio::steady_timer timer(io);
        for (size_t turn = 0; !isStopping; ++turn) {
            timer.expires_after(kNewcomerGap);
            co_await timer.async_wait(use_awaitable);
            Player& newcomer = newcomers[turn % newcomers.size()];
            co_await Connect(newcomer, server);
            const Clock::time_point asked = Clock::now();
            newcomer.Send(Create{.limit = 2});
            if (!(co_await NextMessage(newcomer)).starts_with(R"(["joined")")) {
                throw std::runtime_error("A newcomer was refused");
            }
            joinMilliseconds.push_back(std::chrono::duration<float, std::milli>(Clock::now() - asked).count());
            newcomer.socket.close();
            newcomer.reader.emplace(kMaxMessageBytes, false);
        }
    }

    awaitable<void> KeepHolding() {
        asio::steady_timer timer(io);
        for (;;) {
            timer.expires_after(kPingInterval);
            co_await timer.async_wait(use_awaitable);
            for (Player& holder : holders) {
                if (holder.isInRoom) holder.Send(Ping{});
            }
        }
    }

    /// Starts the searchers and newcomers once every room is held, and stops them once the calls are over.
    awaitable<void> Watch() {
        asio::steady_timer timer(io);
        const auto wait = [&]() -> awaitable<void> {
            timer.expires_after(1ms);
            co_await timer.async_wait(use_awaitable);
        };
        while (progress.entered < progress.players) co_await wait();
        searchesBegan = Clock::now();
        for (Player& searcher : searchers) co_spawn(io, Search(searcher), Rethrow);
        co_spawn(io, Arrive(), Rethrow);
        while (progress.doneSending < crowds) co_await wait();
        searchesEnded = Clock::now();
        isStopping = true;
        io.stop();
    }

    /// `C0 = 0 OR C0 = 1 OR ...`, as long as a filter may be.
    static std::string LargeFilter() {
        std::string filter = "C0 = 0";
        for (int value = 1;; ++value) {
            const std::string term = fmt::format(" OR C0 = {}", value);
            if (filter.size() + term.size() > kMaxFilterLength) return filter;
            filter += term;
        }
    }

    static constexpr std::string_view kLobby = "myLobby";
    inline static const std::string kOverAllowance = EncodeForClient(Refused{RefusalCode::NotAllowed});
    static constexpr size_t kMaxFilterLength = 512;

    asio::io_context io{1};
    const tcp::endpoint server;
    Progress& progress;
    const unsigned crowds;
    std::deque<Player> holders;
    std::deque<Player> searchers;
    std::deque<Player> newcomers;
    std::vector<float> joinMilliseconds;
    size_t searches = 0;
    size_t refusals = 0;
    size_t searcherConnections = 0;
    Clock::time_point searchesBegan;
    Clock::time_point searchesEnded;
    bool isStopping = false;
};

/// The whole process at its largest. The kernel's socket buffers are not part of it.
double PeakKilobytes(pid_t process) {
    const std::string status = base::ReadFile(fmt::format("/proc/{}/status", process)).value();
    constexpr std::string_view kField = "VmHWM:";
    return std::stod(status.substr(status.find(kField) + kField.size()));
}

/// User and system time of a process, in seconds.
double CpuSeconds(pid_t process) {
    const std::string stat = base::ReadFile(fmt::format("/proc/{}/stat", process)).value();
    // The fields after the name, which ends with the last parenthesis: utime and stime are the 12th and 13th.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 0; i < 11; ++i) fields >> field;
    double user = 0;
    double system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// For this process and the server, which inherits it. Only root may raise the hard limit.
void AllowConnections(rlim_t count) {
    constexpr rlim_t kSpare = 1024;
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    const rlim_t hardLimit = limit.rlim_max;
    limit.rlim_cur = count + kSpare;
    limit.rlim_max = std::max(limit.rlim_max, limit.rlim_cur);
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) {
        throw std::runtime_error(fmt::format(
            "{} players need {} open files in this process and in the server, and the hard limit is {}, which only "
            "root with CAP_SYS_RESOURCE can raise (ulimit -Hn, or nofile in /etc/security/limits.conf)",
            count, limit.rlim_cur, hardLimit));
    }
}

std::vector<double> RelayReports(const test::ChildProcess& server) {
    std::vector<double> reports;
    const std::string log = server.Output();
    for (size_t at = log.find(kRelayReport); at != std::string::npos; at = log.find(kRelayReport, at + 1)) {
        reports.push_back(std::stod(log.substr(at + kRelayReport.size())));
    }
    return reports;
}

/// The server's figures of the relay since the last time it was asked.
double AskForRelayTime(const test::ChildProcess& server) {
    const size_t before = RelayReports(server).size();
    kill(server.Id(), SIGUSR1);
    for (auto waited = 0ms; waited < 10s; waited += 10ms) {
        if (const auto reports = RelayReports(server); reports.size() > before) return reports.back();
        std::this_thread::sleep_for(10ms);
    }
    throw std::runtime_error("The server did not report its relay times");
}

float Percentile(std::vector<float>& values, size_t percent) {
    if (values.empty()) return 0;
    const auto nth = values.begin() + static_cast<std::ptrdiff_t>(values.size() * percent / 100);
    std::nth_element(values.begin(), nth, values.end());
    return *nth;
}

}  // namespace

int main(int argc, char** argv) try {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool isSearching = !arguments.empty() && arguments.front() == "searches";
    if (isSearching) arguments.erase(arguments.begin());
    const auto argument = [&](size_t index, int otherwise) {
        return arguments.size() > index ? std::stoi(arguments[index]) : otherwise;
    };
    const size_t players = 2 * static_cast<size_t>(argument(0, isSearching ? kSearchRooms : kRooms));
    const std::chrono::seconds duration(argument(1, kSeconds));
    const size_t held = isSearching ? static_cast<size_t>(argument(2, kHeldRooms)) : 0;
    const size_t searchers = isSearching ? static_cast<size_t>(argument(3, kSearchers)) : 0;
    const size_t newcomers = isSearching ? kNewcomers : 0;
    AllowConnections(players + held + searchers + newcomers);

    const test::ScratchFolder folder;
    const test::ChildProcess server = test::StartServerProgram(folder.Path());
    const std::uint16_t port = test::AwaitGamePort(server);
    const std::vector<std::string> tokens = LogIn(port, players + held + searchers + newcomers);
    const tcp::endpoint endpoint(asio::ip::address_v4::loopback(), port);

    // Whole rooms to each thread, and a new loopback address every so many players.
    Progress progress{.players = players + held};
    const auto threads = static_cast<unsigned>(
        std::min<size_t>(std::clamp(std::thread::hardware_concurrency() / 2, 1u, kMostThreads), players / 2));
    std::deque<Crowd> crowds;
    for (unsigned i = 0; i < threads; ++i) crowds.emplace_back(endpoint, duration, progress);
    std::uint32_t nextAddress = asio::ip::address_v4::loopback().to_uint();
    const auto addressFor = [&](size_t index, size_t perAddress) {
        return asio::ip::address_v4(nextAddress + static_cast<std::uint32_t>(index / perAddress));
    };
    for (size_t player = 0; player < players; ++player) {
        crowds[player / 2 % threads].Add(tokens[player], addressFor(player, kPlayersPerAddress));
    }
    nextAddress += static_cast<std::uint32_t>((players + kPlayersPerAddress - 1) / kPlayersPerAddress);
    Lobby lobby(endpoint, progress, threads);
    for (size_t holder = 0; holder < held; ++holder) {
        lobby.AddHolder(tokens[players + holder], addressFor(holder, kPlayersPerAddress));
    }
    nextAddress += static_cast<std::uint32_t>((held + kPlayersPerAddress - 1) / kPlayersPerAddress);
    for (size_t searcher = 0; searcher < searchers; ++searcher) {
        lobby.AddSearcher(tokens[players + held + searcher], addressFor(searcher, kSearchersPerAddress));
    }
    nextAddress += static_cast<std::uint32_t>((searchers + kSearchersPerAddress - 1) / kSearchersPerAddress);
    for (size_t newcomer = 0; newcomer < newcomers; ++newcomer) {
        lobby.AddNewcomer(tokens[players + held + searchers + newcomer], addressFor(0, 1));
    }

    std::vector<std::jthread> running;
    const auto start = [&](auto& runner) {
        running.emplace_back([&runner, &progress] {
            try {
                runner.Run();
            } catch (const std::exception&) {
                const std::scoped_lock guard(progress.failureLock);
                progress.failure = std::current_exception();
            }
            ++progress.stopped;
        });
    };
    for (Crowd& crowd : crowds) start(crowd);
    if (isSearching) start(lobby);
    const auto awaitAll = [&](const std::atomic<unsigned>& count) {
        while (count < threads && progress.stopped == 0) std::this_thread::sleep_for(1ms);
    };

    // The steady part: from the first call to the last.
    while (progress.entered < progress.players && progress.stopped == 0) std::this_thread::sleep_for(1ms);
    const Clock::time_point began = Clock::now();
    const double cpuAtStart = CpuSeconds(server.Id());
    AskForRelayTime(server);
    awaitAll(progress.doneSending);
    const double cpuSeconds = CpuSeconds(server.Id()) - cpuAtStart;
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    const double serverRelayMilliseconds = AskForRelayTime(server);
    running.clear();
    Rethrow(progress.failure);
    if (progress.entered < progress.players) {
        throw std::runtime_error(fmt::format("Only {} players got in", progress.entered));
    }

    std::vector<float> relayMilliseconds;
    size_t sent = 0;
    size_t inRoom = 0;
    for (const Crowd& crowd : crowds) {
        relayMilliseconds.insert(relayMilliseconds.end(), crowd.RelayMilliseconds().begin(),
                                 crowd.RelayMilliseconds().end());
        sent += crowd.Sent();
        inRoom += crowd.InRoom();
    }
    fmt::print("players {}\n", inRoom);
    fmt::print("messages {}\n", sent);
    fmt::print("lost {}\n", sent - relayMilliseconds.size());
    fmt::print("relay_ms_p50 {:.2f}\n", Percentile(relayMilliseconds, 50));
    fmt::print("relay_ms_p99 {:.2f}\n", Percentile(relayMilliseconds, 99));
    if (isSearching) {
        fmt::print("relay_ms_max {:.2f}\n", std::ranges::max(relayMilliseconds));
        fmt::print("join_ms_p50 {:.2f}\n", Percentile(lobby.JoinMilliseconds(), 50));
        fmt::print("join_ms_p99 {:.2f}\n", Percentile(lobby.JoinMilliseconds(), 99));
        fmt::print("join_ms_max {:.2f}\n", std::ranges::max(lobby.JoinMilliseconds()));
        fmt::print("searches_per_s {:.0f}\n", static_cast<double>(lobby.Searches()) / lobby.SearchSeconds());
        fmt::print("refusals_per_s {:.0f}\n", static_cast<double>(lobby.Refusals()) / lobby.SearchSeconds());
        fmt::print("searcher_connections {}\n", lobby.SearcherConnections());
    }
    fmt::print("kb_per_player {:.1f}\n", PeakKilobytes(server.Id()) / static_cast<double>(players));
    fmt::print("server_cpu_percent {:.0f}\n", 100 * cpuSeconds / seconds);
    fmt::print("server_relay_ms_p99 {:.2f}\n", serverRelayMilliseconds);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
