// The rooms' and friends' part of the week's load alone, on one server, for as long as asked, sampling where the
// server's memory lies: rooms made and left all the time, friends signing in and challenging each other, and the probe.
// So that a figure that creeps in the long run can be pinned on one kind of traffic and on one kind of memory: the
// allocator's arenas, the main heap, or what the program keeps in its own data.
// `./bench churn [--minutes N] [--interval SECONDS] [--rooms PAIRS] [--friends PAIRS] [--no-probe]`.

#include <algorithm>
#include <charconv>
#include <sstream>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "../week/Load.h"
#include "base/Files.h"
#include "server_support/ChildProcess.h"
#include "server_support/ScratchFolder.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// As many to an address as the week's load puts there.
constexpr int kRoomPairsPerAddress = 25;
constexpr int kFriendPairsPerAddress = 10;
/// glibc gives each thread arena a reservation of its own, aligned to this.
constexpr std::uintptr_t kArenaAlignment = 64 << 20;

/// Resident kilobytes, by where they lie.
struct Memory {
    double total = 0;
    /// The main arena's, which grows by moving the program's break.
    double heap = 0;
    /// The other arenas', one for each thread that met a lock held in the ones before.
    double arenas = 0;
    int arenaCount = 0;
    /// Everything else that is private and written: the program's and libraries' data, and the threads' stacks.
    double otherPrivate = 0;
};

Memory MemoryOf(pid_t process) {
    std::istringstream maps(base::ReadFile(fmt::format("/proc/{}/smaps", process)).value());
    Memory memory;
    enum class Kind { Heap, Arena, Private, Shared } kind = Kind::Shared;
    for (std::string line; std::getline(maps, line);) {
        std::uintptr_t start = 0;
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), start, 16);
        if (error == std::errc{} && end < line.data() + line.size() && *end == '-') {
            std::istringstream fields(line);
            std::string range, permissions, offset, device, inode, name;
            fields >> range >> permissions >> offset >> device >> inode >> name;
            const bool isWrittenAnonymous = permissions == "rw-p" && inode == "0";
            if (name == "[heap]") {
                kind = Kind::Heap;
            } else if (isWrittenAnonymous && name.empty() && start % kArenaAlignment == 0) {
                kind = Kind::Arena;
                ++memory.arenaCount;
            } else {
                kind = isWrittenAnonymous ? Kind::Private : Kind::Shared;
            }
        } else if (line.starts_with("Rss:")) {
            const double kilobytes = std::stod(line.substr(4));
            memory.total += kilobytes;
            if (kind == Kind::Heap) memory.heap += kilobytes;
            if (kind == Kind::Arena) memory.arenas += kilobytes;
            if (kind == Kind::Private) memory.otherPrivate += kilobytes;
        }
    }
    return memory;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

}  // namespace

int main(int argc, char** argv) try {
    double minutes = 10;
    double interval = 30;
    int roomPairs = 150;
    int friendPairs = 50;
    bool withoutProbe = false;
    CLI::App options("One server under the rooms' and friends' traffic alone, its memory sampled as it goes");
    options.add_option("--minutes", minutes, "How long the load runs")->check(CLI::Range(0.5, 7.0 * 24 * 60));
    options.add_option("--interval", interval, "Seconds between samples")->check(CLI::Range(5.0, 3600.0));
    options.add_option("--rooms", roomPairs, "Pairs of room players")->check(CLI::Range(0, 1000));
    options.add_option("--friends", friendPairs, "Pairs of friends")->check(CLI::Range(0, 500));
    options.add_flag("--no-probe", withoutProbe, "Leave out the probe's login, save and relays");
    CLI11_PARSE(options, argc, argv);

    const test::ScratchFolder folder;
    const test::ChildProcess server = test::StartServerProgram(folder.Path(), {});
    week::Ports ports;
    std::istringstream(server.AwaitLine(", ports ")) >> ports.game >> ports.reports;

    std::vector<std::pair<week::Friend, week::Friend>> friends;
    const auto friendsAddress = [](int pair) { return fmt::format("127.0.2.{}", 1 + pair / kFriendPairsPerAddress); };
    for (int pair = 0; pair < friendPairs; ++pair)
        friends.push_back(week::MakeFriends(ports, pair, friendsAddress(pair)));

    week::Figures figures;
    std::vector<std::jthread> load;
    for (int pair = 0; pair < roomPairs; ++pair) {
        load.emplace_back(week::PlayRooms, ports, pair, fmt::format("127.0.1.{}", 1 + pair / kRoomPairsPerAddress),
                          std::ref(figures));
    }
    for (int pair = 0; pair < friendPairs; ++pair)
        load.emplace_back(week::PlayFriends, ports, pair, friendsAddress(pair), std::cref(friends[pair]),
                          std::ref(figures));
    if (!withoutProbe) load.emplace_back(week::Probe, ports, std::ref(figures));

    const Clock::time_point start = Clock::now();
    const auto length =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::ratio<60>>(minutes));
    const auto gap = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
    std::vector<std::pair<double, double>> rssByHour;
    Memory first, last;
    for (Clock::time_point at = std::min(start + gap, start + length);; at = std::min(at + gap, start + length)) {
        std::this_thread::sleep_until(at);
        const double hours = std::chrono::duration<double, std::ratio<3600>>(Clock::now() - start).count();
        last = MemoryOf(server.Id());
        if (rssByHour.empty()) first = last;
        rssByHour.emplace_back(hours, last.total / 1024);
        fmt::print(stderr,
                   "minute {:.1f}: rss_mb {:.2f} heap_mb {:.2f} arenas {} arenas_mb {:.2f} other_private_mb {:.2f} "
                   "room_sessions {} calls {} friends_sessions {} challenges {}, errors {}\n",
                   hours * 60, last.total / 1024, last.heap / 1024, last.arenaCount, last.arenas / 1024,
                   last.otherPrivate / 1024, figures.roomSessions.load(), figures.calls.load(),
                   figures.friendSessions.load(), figures.challenges.load(), figures.errors.load());
        for (const std::string& failure : figures.TakeFailures()) fmt::print(stderr, "  failed: {}\n", failure);
        if (at >= start + length) break;
    }
    figures.stopping = true;
    load.clear();

    // How fast it grows once started: the median of the slopes between every two samples of the second half.
    std::vector<double> slopes;
    for (size_t i = rssByHour.size() / 2; i < rssByHour.size(); ++i) {
        for (size_t j = i + 1; j < rssByHour.size(); ++j) {
            const double hours = rssByHour[j].first - rssByHour[i].first;
            if (hours > 0) slopes.push_back((rssByHour[j].second - rssByHour[i].second) / hours);
        }
    }
    fmt::print("minutes {:.1f}\n", rssByHour.back().first * 60);
    fmt::print("room_sessions {}\ncalls {}\nfriends_sessions {}\nchallenges {}\nerrors {}\n",
               figures.roomSessions.load(), figures.calls.load(), figures.friendSessions.load(),
               figures.challenges.load(), figures.errors.load());
    fmt::print("rss_mb_start {:.2f}\nrss_mb_end {:.2f}\nrss_mb_per_hour {:.3f}\n", first.total / 1024,
               last.total / 1024, Median(slopes));
    fmt::print("heap_mb_start {:.2f}\nheap_mb_end {:.2f}\n", first.heap / 1024, last.heap / 1024);
    fmt::print("arenas_start {}\narenas_end {}\n", first.arenaCount, last.arenaCount);
    fmt::print("arenas_mb_start {:.2f}\narenas_mb_end {:.2f}\n", first.arenas / 1024, last.arenas / 1024);
    fmt::print("other_private_mb_start {:.2f}\nother_private_mb_end {:.2f}\n", first.otherPrivate / 1024,
               last.otherPrivate / 1024);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
