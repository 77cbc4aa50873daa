// Social sign-ins a second and their times, first with nothing else going on, then beside a crowd: many addresses
// signing in to their own accounts at their whole allowance (30 at once, then one every 2 s) and a few asking to
// create accounts under a name that is taken, likewise. Meanwhile honest players sign up and sign in from fresh
// addresses, doing what the game does (one more try after a refusal for a busy server), and one player saves.
// `./bench signins [--seconds N] [--crowd N] [--takers N] [--signin-threads N]`

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include <CLI/CLI.hpp>
#include <boost/asio.hpp>
#include <boost/asio/experimental/awaitable_operators.hpp>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/resource.h>

#include "base/Files.h"
#include "base/Json.h"
#include "protocol/Endpoints.h"
#include "protocol/SocialOperations.h"
#include "server_support/ChildProcess.h"
#include "server_support/DiskScratch.h"
#include "server_support/HttpClient.h"
#include "server_support/ScratchFolder.h"

namespace {

namespace asio = boost::asio;
using namespace std::chrono_literals;
using namespace asio::experimental::awaitable_operators;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using BindAddressNoPort = asio::detail::socket_option::boolean<IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT>;

// Create makes the accounts with this password, so the later sign-ins must send the same one.
constexpr const char* kPassword = "correct horse battery";
/// An address's allowance: a burst, then one every so often.
constexpr int kBurst = 30;
// Also the time the crowd goes on past the honest players. The 2.0 in the crowd_signins_per_s
// division repeats this value, so the two must change together.
constexpr auto kEvery = 2s;
constexpr auto kHonestEvery = 500ms;
/// What the game waits before it asks a busy server once more.
constexpr auto kSecondTryAfter = 1500ms;
// Covers a whole exchange, from connecting to the end of the reply.
constexpr auto kPatience = 20s;
constexpr int kAloneSignIns = 240;
constexpr int kAloneAtOnce = 16;
constexpr auto kQuiet = 10s;
constexpr auto kSaveEvery = 20ms;
/// The crowd opens with every address's whole burst at once; what comes after this is its steady pace.
constexpr auto kCrowdOpening = 10s;

// A status of 0 means that no HTTP status line arrived, and a code of 0 that the reply carried no
// readable code.
struct Answer {
    unsigned status = 0;
    int code = 0;
    double milliseconds = 0;
};

// Asks the server for sign-ins. One object serves the crowd's thread and the honest players'
// thread together: its methods are const and the one member that changes is atomic.
class Desk {
public:
    explicit Desk(std::uint16_t port) : server(asio::ip::make_address("127.0.0.1"), port) {}

    /// One sign-in on a connection of its own, from `from`.
    awaitable<Answer> Ask(std::string from, protocol::SocialSignIn request) const {
        const auto start = Clock::now();
        const std::string body = base::ToJson(request);
        // `Connection: close` matters here, as Exchange takes the end of the connection for the
        // end of the reply.
        const std::string text = fmt::format(
            "POST {} HTTP/1.1\r\nHost: localhost\r\n{}: {}\r\nContent-Type: application/json\r\nConnection: close\r\n"
            "Content-Length: {}\r\n\r\n{}",
            protocol::SocialSignIn::kPath, protocol::kGameTokenHeader, gameToken, body.size(), body);
        Answer answer;
        const auto executor = co_await asio::this_coro::executor;
        tcp::socket socket(executor);
        asio::steady_timer patience(executor, kPatience);
        // Declared outside the exchange, so that whatever had arrived is still here to be read
        // when time runs out.
        std::string reply;
        try {
            // The `||` finishes with the first of the two to succeed and cancels the other, so a
            // server that stays silent costs kPatience and leaves the status at 0.
            co_await (Exchange(socket, from, text, reply) || patience.async_wait(use_awaitable));
        } catch (const boost::system::system_error&) {
        }
        // The prefix is 9 characters long, so for "HTTP/1.1 200 OK" atoi starts at "200" and stops
        // at the space.
        if (reply.starts_with("HTTP/1.1 ")) answer.status = static_cast<unsigned>(std::atoi(reply.c_str() + 9));
        // Finds the first `"code":` in the raw reply, without parsing the JSON. The key with its
        // quotes and colon is 7 characters, so the number is read right after it.
        if (const auto code = reply.find(R"("code":)"); code != std::string::npos) {
            answer.code = std::atoi(reply.c_str() + code + 7);
        }
        // Includes connecting, and a request that timed out counts with about 20000 ms rather than
        // being left out.
        answer.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        co_return answer;
    }

    awaitable<void> Exchange(tcp::socket& socket, const std::string& from, const std::string& text,
                             std::string& reply) const {
        socket.open(tcp::v4());
        // Has to be set before the bind. It makes Linux put off choosing the local port until the
        // connect; otherwise binding to port 0 would reserve a port at once for every socket.
        socket.set_option(BindAddressNoPort(true));
        socket.bind({asio::ip::make_address(from), 0});
        co_await socket.async_connect(server, use_awaitable);
        co_await asio::async_write(socket, asio::buffer(text), use_awaitable);
        // Reads until the server closes. With as_tuple the end of the stream comes back as a value
        // and not as an exception, and the text read so far stays in `reply`.
        co_await asio::async_read(socket, asio::dynamic_buffer(reply), asio::as_tuple(use_awaitable));
    }

    /// As the game asks: once more, a moment later, when the server was too busy.
    awaitable<Answer> AskAsTheGameDoes(std::string from, protocol::SocialSignIn request) const {
        const auto start = Clock::now();
        Answer answer = co_await Ask(from, request);
        if (answer.code == static_cast<int>(protocol::ErrorCode::Busy)) {
            const auto executor = co_await asio::this_coro::executor;
            asio::steady_timer wait(executor, kSecondTryAfter);
            co_await wait.async_wait(use_awaitable);
            // Replaces the first answer, so a tally sees only the second. An honest player counted
            // as busy was therefore refused twice.
            answer = co_await Ask(from, request);
            ++secondTries;
        }
        // Overwrites the time of the single request with the whole wait of the player: 300 ms for
        // a refusal, the 1500 ms pause and 400 ms for the second try give 2200 ms.
        answer.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        co_return answer;
    }

    // Must stay above gameToken, whose initializer reads the port from it; members are initialized
    // in the order they are declared.
    const tcp::endpoint server;
    const std::string gameToken = test::HttpClient(server.port()).gameToken;
    mutable std::atomic<int> secondTries = 0;
};

/// Loopback addresses that no other part of the run uses: 127.`block`.x.y.
std::string Address(int block, int index) {
    // Each third number holds 250 addresses: index 0 gives 127.block.1.1, index 249 gives
    // 127.block.1.250 and index 250 gives 127.block.2.1. Callers use a different block for each
    // purpose, so that no phase spends another's allowance.
    return fmt::format("127.{}.{}.{}", block, 1 + index / 250, 1 + index % 250);
}

// Takes a copy because nth_element reorders it. The position is rounded down: the 99th percentile
// of 240 values is at 239 * 99 / 100 = 236, counted from 0. Without the check for an empty list,
// size() - 1 would wrap around.
double Percentile(std::vector<double> values, size_t percent) {
    if (values.empty()) return 0;
    const auto nth = values.begin() + static_cast<std::ptrdiff_t>((values.size() - 1) * percent / 100);
    std::nth_element(values.begin(), nth, values.end());
    return *nth;
}

/// Keeps `work`, a callable that makes the coroutine, for as long as that runs.
void Spawn(asio::io_context& io, auto work) {
    // A failure is thrown again from the completion handler, so it comes out of `io.run()` on the
    // thread that runs it instead of being lost.
    co_spawn(io, std::move(work), [](std::exception_ptr failure) {
        if (failure) std::rethrow_exception(failure);
    });
}

// Results of one group of requests. Add takes the lock, but the fields are read without it, so
// read them only once the loops that add have ended. Timeouts and other refusals show up in
// `attempts` alone.
struct Tally {
    std::mutex lock;
    std::vector<double> milliseconds;
    int attempts = 0;
    int succeeded = 0;
    int busy = 0;
    int tooMany = 0;

    void Add(const Answer& answer) {
        const std::scoped_lock guard(lock);
        ++attempts;
        milliseconds.push_back(answer.milliseconds);
        if (answer.status == 200) ++succeeded;
        if (answer.code == static_cast<int>(protocol::ErrorCode::Busy)) ++busy;
        if (answer.code == static_cast<int>(protocol::ErrorCode::TooManyAttempts)) ++tooMany;
    }
};

/// Creates the accounts, a few at a time, each from an address of its own.
void Create(const Desk& desk, const std::vector<std::string>& names) {
    asio::io_context io(1);
    std::atomic<size_t> next = 0;
    std::atomic<int> failed = 0;
    for (int worker = 0; worker < kAloneAtOnce; ++worker) {
        // Capturing locals by reference works because `io.run()` below returns only after the
        // workers have finished.
        Spawn(io, [&]() -> awaitable<void> {
            // The workers share one counter, so each name goes to exactly one of them, and a
            // worker takes its next name as soon as it is done with the last.
            for (size_t each = next++; each < names.size(); each = next++) {
                Answer answer;
                // A busy server is asked again at once, from the same address, until it gives
                // another answer. Only that last answer decides whether the account counts as
                // failed.
                do {
                    const std::string from = Address(2, static_cast<int>(each));
                    const protocol::SocialSignIn request{names[each], kPassword, true};
                    answer = co_await desk.Ask(from, request);
                } while (answer.code == static_cast<int>(protocol::ErrorCode::Busy));
                if (answer.status != 200) ++failed;
            }
        });
    }
    io.run();
    // The later phases sign in to these accounts, so the run stops here if even one is missing.
    if (failed > 0) throw std::runtime_error(fmt::format("{} accounts could not be created", failed.load()));
}

/// One player saving now and then; its times are kept under the phase that is going on.
class Saver {
public:
    explicit Saver(std::uint16_t port) : thread([this, port](std::stop_token stop) { Save(port, stop); }) {}

    // `phase` is an index into `phases`. A save under way during the change is filed under the new
    // phase, because Save reads `current` after the call returns.
    void Begin(int phase) { current = phase; }

    // Returns a copy made under the lock, so it can be used while the thread goes on saving.
    std::vector<double> Of(int phase) {
        const std::scoped_lock guard(lock);
        return phases[phase];
    }

private:
    void Save(std::uint16_t port, std::stop_token stop) {
        test::HttpClient client(port);
        client.LogIn("saver");
        for (int sequence = 1; !stop.stop_requested(); ++sequence) {
            const auto start = Clock::now();
            client.Call(
                protocol::SetPlayerData{"LastLogin", sequence, fmt::format(R"({{"coins":{}}})", sequence), sequence});
            const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            {
                const std::scoped_lock guard(lock);
                phases[current].push_back(milliseconds);
            }
            // The pause comes after the save, so saves start 20 ms plus the length of the last
            // save apart.
            std::this_thread::sleep_for(kSaveEvery);
        }
    }

    std::mutex lock;
    // One list for each Phase value; a new phase needs a larger array. The list for kIdle fills up
    // too but is not reported.
    std::vector<double> phases[3];
    std::atomic<int> current = 0;
    // Must stay the last member: the thread starts once the others exist, and on destruction it is
    // stopped and joined before they go.
    std::jthread thread;
};

enum Phase { kIdle, kQuietSaves, kCrowdSaves };

}  // namespace

int main(int argc, char** argv) try {
    int seconds = 60;
    int crowd = 100;
    int takers = 10;
    unsigned signInThreads = 0;
    CLI::App options("Social sign-ins alone and beside a crowd that signs in at its whole allowance");
    options.add_option("--seconds", seconds, "How long the honest players sign in beside the crowd")
        ->check(CLI::Range(5, 600));
    options.add_option("--crowd", crowd, "Addresses signing in to their own accounts")->check(CLI::Range(0, 240));
    options.add_option("--takers", takers, "Addresses creating under a name that is taken")->check(CLI::Range(0, 240));
    options.add_option("--signin-threads", signInThreads, "Passed on to the server; 0 for its default");
    CLI11_PARSE(options, argc, argv);

    // Every open connection takes a descriptor, and by default the crowd opens with (100 + 10) *
    // 30 = 3300 of them. The soft limit is raised before the server starts because child processes
    // inherit it.
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);

    // Declared before the server, so that it is destroyed after it.
    const test::ScratchFolder folder(test::DiskTemporaryFolder());
    test::RemoveWhenStopped(folder.Path());
    const test::ChildProcess server =
        test::StartServerProgram(folder.Path(), {fmt::format("--signin-threads={}", signInThreads)});
    const std::uint16_t port = test::AwaitGamePort(server);
    const Desk desk(port);

    // With the default 60 seconds this is 60 s / 500 ms = 120 attempts.
    const int honestAttempts = static_cast<int>(std::chrono::seconds(seconds) / kHonestEvery);
    std::vector<std::string> names;
    // At least one, even with `--crowd 0`: the sign-ins alone take `each % crowdNames`, and the
    // takers need names[0] to exist.
    const int crowdNames = std::max(crowd, 1);
    for (int each = 0; each < crowdNames; ++each) names.push_back(fmt::format("crowd-{}", each));
    // These follow the crowd's names, so attempt N finds its account at names[crowdNames + N].
    for (int each = 0; each < honestAttempts; ++each) names.push_back(fmt::format("honest-{}", each));
    Create(desk, names);

    Saver saver(port);
    saver.Begin(kQuietSaves);
    std::this_thread::sleep_for(kQuiet);
    saver.Begin(kIdle);

    // Alone: sign-ins side by side, each from an address of its own.
    Tally alone;
    {
        asio::io_context io(1);
        std::atomic<int> next = 0;
        for (int worker = 0; worker < kAloneAtOnce; ++worker) {
            Spawn(io, [&]() -> awaitable<void> {
                for (int each = next++; each < kAloneSignIns; each = next++) {
                    const std::string from = Address(3, each);
                    // Names come round again when there are fewer than 240: with a crowd of 100,
                    // sign-ins 0, 100 and 200 use the same account from three addresses.
                    const protocol::SocialSignIn request{names[each % crowdNames], kPassword};
                    const Answer answer = co_await desk.Ask(from, request);
                    alone.Add(answer);
                }
            });
        }
        // The coroutines do nothing until `io.run()`, so the clock can start after they are
        // spawned.
        const auto start = Clock::now();
        io.run();
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        fmt::print("signins_per_s {:.1f}\n", alone.succeeded / elapsed);
        fmt::print("signin_ms_p50 {:.0f}\n", Percentile(alone.milliseconds, 50));
        fmt::print("signin_ms_p99 {:.0f}\n", Percentile(alone.milliseconds, 99));
        // Checked after printing, so the figures can be seen even when the run ends here.
        if (alone.succeeded != kAloneSignIns) throw std::runtime_error("a sign-in alone failed");
    }

    // Beside the crowd, which begins with its bursts and goes on a little past the honest players.
    Tally crowdTally;
    Tally honestUp;
    Tally honestIn;
    Tally afterOpening;
    {
        asio::io_context io(1);
        const auto end = Clock::now() + std::chrono::seconds(seconds) + kEvery;
        // The coroutine reaches its captures through this lambda object, which therefore has to
        // live until `io.run()` returns. The address and the request are parameters by value, kept
        // by the coroutine itself.
        const auto keepAsking = [&](std::string from, protocol::SocialSignIn request) -> awaitable<void> {
            const auto executor = co_await asio::this_coro::executor;
            for (int each = 0; each < kBurst; ++each) {
                co_spawn(
                    executor,
                    [&, from, request]() -> awaitable<void> {
                        const Answer answer = co_await desk.Ask(from, request);
                        crowdTally.Add(answer);
                    },
                    asio::detached);
            }
            asio::steady_timer wait(executor);
            // The times are fixed in advance, so a late answer does not shift the ones after it.
            // Requests go one at a time, though: an answer slower than 2 s delays the next. On
            // time, 60 seconds give 30 steady requests after the burst of 30.
            for (auto at = Clock::now() + kEvery; at < end; at += kEvery) {
                wait.expires_at(at);
                co_await wait.async_wait(use_awaitable);
                const Answer answer = co_await desk.Ask(from, request);
                crowdTally.Add(answer);
            }
        };
        for (int each = 0; each < crowd; ++each) {
            Spawn(io, [&, each] { return keepAsking(Address(4, each), {names[each], kPassword}); });
        }
        for (int each = 0; each < takers; ++each) {
            // The takers all ask to create names[0], which Create has already made, so these
            // requests meet an existing account with a different password.
            Spawn(io, [&, each] { return keepAsking(Address(5, each), {names[0], "another password", true}); });
        }
        // On a thread of their own, so that the crowd's work in this process never delays them.
        asio::io_context honestIo(1);
        Spawn(honestIo, [&]() -> awaitable<void> {
            const auto executor = co_await asio::this_coro::executor;
            asio::steady_timer wait(executor);
            auto at = Clock::now();
            // Attempts start by the clock and each runs in a coroutine of its own, so slow answers
            // do not thin out the ones that follow.
            for (int each = 0; each < honestAttempts; ++each, at += kHonestEvery) {
                wait.expires_at(at);
                co_await wait.async_wait(use_awaitable);
                // Turn about: a sign-up under a new name, and a sign-in to an account made before.
                const bool signsUp = each % 2 == 0;
                // Attempt 3 signs in to honest-3, while attempt 4 signs up as newcomer-4 and
                // leaves the prepared honest-4 unused.
                protocol::SocialSignIn request{names[crowdNames + each], kPassword, signsUp};
                if (signsUp) request.name = fmt::format("newcomer-{}", each);
                co_spawn(
                    executor,
                    [&, each, request, signsUp]() -> awaitable<void> {
                        const std::string from = Address(6, each);
                        const Answer answer = co_await desk.AskAsTheGameDoes(from, request);
                        (signsUp ? honestUp : honestIn).Add(answer);
                        // Goes by when the attempt was due, not when it was answered: 20 * 500 ms
                        // is 10 s, so attempts from 20 on count. A run of 10 seconds or less has
                        // none, and its percentile prints as 0.
                        if (each * kHonestEvery >= kCrowdOpening) afterOpening.Add(answer);
                    },
                    asio::detached);
            }
        });
        saver.Begin(kCrowdSaves);
        std::jthread honestThread([&honestIo] { honestIo.run(); });
        io.run();
        // The tallies are read further down without their lock, so the honest players must be
        // finished first.
        honestThread.join();
        saver.Begin(kIdle);
    }

    std::vector<double> honest = honestUp.milliseconds;
    honest.insert(honest.end(), honestIn.milliseconds.begin(), honestIn.milliseconds.end());
    const int honestSucceeded = honestUp.succeeded + honestIn.succeeded;
    const double quietP99 = Percentile(saver.Of(kQuietSaves), 99);
    const double crowdP99 = Percentile(saver.Of(kCrowdSaves), 99);
    fmt::print("crowd_addresses {}\n", crowd);
    fmt::print("taker_addresses {}\n", takers);
    fmt::print("crowd_attempts {}\n", crowdTally.attempts);
    // Divides by the crowd's whole time, the honest players' seconds and the 2 s beyond them.
    fmt::print("crowd_signins_per_s {:.1f}\n", crowdTally.succeeded / (seconds + 2.0));
    fmt::print("crowd_refused_busy {}\n", crowdTally.busy);
    fmt::print("honest_attempts {}\n", honest.size());
    fmt::print("honest_signups_failed {}\n", honestUp.attempts - honestUp.succeeded);
    fmt::print("honest_signins_failed {}\n", honestIn.attempts - honestIn.succeeded);
    // A player who asked twice counts as one attempt, judged by the second answer.
    fmt::print("honest_percent {:.1f}\n", 100.0 * honestSucceeded / std::max<int>(1, static_cast<int>(honest.size())));
    fmt::print("honest_second_tries {}\n", desk.secondTries.load());
    fmt::print("honest_refused_busy {}\n", honestUp.busy + honestIn.busy);
    fmt::print("honest_refused_too_many {}\n", honestUp.tooMany + honestIn.tooMany);
    fmt::print("honest_ms_p50 {:.0f}\n", Percentile(honest, 50));
    fmt::print("honest_ms_p95 {:.0f}\n", Percentile(honest, 95));
    fmt::print("honest_ms_p99 {:.0f}\n", Percentile(honest, 99));
    fmt::print("honest_ms_p95_after_opening {:.0f}\n", Percentile(afterOpening.milliseconds, 95));
    fmt::print("save_ms_p99_quiet {:.1f}\n", quietP99);
    fmt::print("save_ms_p99_crowd {:.1f}\n", crowdP99);
    // The floor of 0.1 ms keeps the ratio finite when the quiet percentile is 0, as it is when no
    // save was recorded.
    fmt::print("save_p99_crowd_over_quiet {:.2f}\n", crowdP99 / std::max(quietP99, 0.1));
    // Prints 1 if the message appears in the server's output, so the text here has to match the
    // server's wording exactly.
    fmt::print("server_behind_logged {}\n",
               server.Output().find("The database is falling behind") != std::string::npos ? 1 : 0);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
