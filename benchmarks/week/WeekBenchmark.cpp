// A long run of one server program on SQLite under the mixed load of a busy day, within every documented limit: room
// players coming and going all the time, friends on the friends socket challenging each other, guests logging in and
// saving, and reports. It samples the server's memory, open files and threads, its database, write-ahead log and log,
// and the latencies of a probe's login, save and relay, then tells how each grew in an hour and what it comes to in a
// week. `./bench week [--minutes N] [--interval SECONDS] [--report-megabytes N]`; the last is the server's bound on
// the reports it keeps, its own default when not given, so that a short run can show the database level off.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "Load.h"
#include "base/Files.h"
#include "server_support/ChildProcess.h"
#include "server_support/DiskScratch.h"
#include "server_support/ScratchFolder.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
constexpr double kHoursInAWeek = 7 * 24;

/// 300 room players, 50 to an address; 100 friends, 20 to an address, well under the cap of one address's connections
/// and the sign-ins that one may try.
constexpr int kRoomPairs = 150;
constexpr int kRoomPairsPerAddress = 25;
constexpr int kFriendPairs = 50;
constexpr int kFriendPairsPerAddress = 10;
/// Sixteen guests at a time, each sending a request every 64 ms: 250 a second while the server keeps up.
constexpr int kGuestThreads = 16;
constexpr auto kGuestGap = 64ms;
/// Under the total of 50 a second that the server takes, and each address under its 10.
constexpr double kReportsPerSecond = 45;
constexpr int kReportAddresses = 9;

struct Sample {
    double hours = 0;
    std::vector<std::pair<std::string, double>> values;
};

/// A field of /proc/PID/status, in its own unit.
double StatusField(pid_t process, std::string_view field) {
    const std::string status = base::ReadFile(fmt::format("/proc/{}/status", process)).value();
    const size_t at = status.find(fmt::format("\n{}:", field));
    if (at == std::string::npos) throw std::runtime_error(fmt::format("No {} for the server", field));
    return std::stod(status.substr(at + field.size() + 2));
}

double Megabytes(const std::string& file) {
    std::error_code missing;
    const auto size = std::filesystem::file_size(file, missing);
    return missing ? 0 : static_cast<double>(size) / 1e6;
}

double Percentile(std::vector<float> values, double fraction) {
    if (values.empty()) return 0;
    const auto nth = values.begin() + static_cast<std::ptrdiff_t>(std::floor(fraction * (values.size() - 1) + 0.5));
    std::nth_element(values.begin(), nth, values.end());
    return *nth;
}

/// Where a figure has settled, and how fast it grows from there, over the second half of the run, once what starts up
/// has settled: the median of the slopes between every two samples, and the line through the median of what is left.
/// Medians, since a count of open files or a p99 moves by a little from one sample to the next, and a straight line
/// fitted through that noise would make a trend of it.
struct Trend {
    double perHour = 0;
    /// Where the line stands at the start.
    double base = 0;

    double InAWeek() const { return std::max(0.0, base + perHour * kHoursInAWeek); }
};

Trend TrendOf(const std::vector<Sample>& samples, size_t figure) {
    const std::span<const Sample> settled = std::span(samples).subspan(samples.size() / 2);
    std::vector<float> slopes;
    for (size_t i = 0; i < settled.size(); ++i) {
        for (size_t j = i + 1; j < settled.size(); ++j) {
            const double hours = settled[j].hours - settled[i].hours;
            const double growth = settled[j].values[figure].second - settled[i].values[figure].second;
            if (hours > 0) slopes.push_back(static_cast<float>(growth / hours));
        }
    }
    Trend trend{.perHour = Percentile(slopes, 0.5)};
    std::vector<float> bases;
    for (const Sample& sample : settled)
        bases.push_back(static_cast<float>(sample.values[figure].second - trend.perHour * sample.hours));
    trend.base = Percentile(bases, 0.5);
    return trend;
}

/// Rates are the load's, and only told.
bool IsRate(const std::string& figure) {
    return figure.ends_with("_per_s");
}

}  // namespace

int main(int argc, char** argv) try {
    double minutes = 30;
    double interval = 60;
    CLI::App options("One server under a day's mixed load, sampled as it goes");
    options.add_option("--minutes", minutes, "How long the load runs")->check(CLI::Range(0.5, 7.0 * 24 * 60));
    options.add_option("--interval", interval, "Seconds between samples")->check(CLI::Range(5.0, 3600.0));
    std::optional<std::uint64_t> reportMegabytes;
    options
        .add_option(
            "--report-megabytes", reportMegabytes,
            "The server's bound on the reports it keeps, in its unit of 2^20 bytes; 0 for none, its own if not given")
        ->check(CLI::Range(std::uint64_t{0}, std::uint64_t{1} << 30));
    CLI11_PARSE(options, argc, argv);
    std::vector<std::string> serverOptions;
    if (reportMegabytes) serverOptions.push_back(fmt::format("--report-megabytes={}", *reportMegabytes));

    // On a disk, as a server's database would be.
    const test::ScratchFolder folder(test::DiskTemporaryFolder());
    const test::ChildProcess server = test::StartServerProgram(folder.Path(), serverOptions);
    test::RemoveWhenStopped(folder.Path());
    week::Ports ports;
    std::istringstream(server.AwaitLine(", ports ")) >> ports.game >> ports.reports;

    fmt::print(stderr, "Making {} friends\n", 2 * kFriendPairs);
    std::vector<std::pair<week::Friend, week::Friend>> friends;
    const auto friendsAddress = [](int pair) { return fmt::format("127.0.2.{}", 1 + pair / kFriendPairsPerAddress); };
    for (int pair = 0; pair < kFriendPairs; ++pair)
        friends.push_back(week::MakeFriends(ports, pair, friendsAddress(pair)));

    week::Figures figures;
    std::vector<std::jthread> load;
    for (int pair = 0; pair < kRoomPairs; ++pair) {
        load.emplace_back(week::PlayRooms, ports, pair, fmt::format("127.0.1.{}", 1 + pair / kRoomPairsPerAddress),
                          std::ref(figures));
    }
    for (int pair = 0; pair < kFriendPairs; ++pair)
        load.emplace_back(week::PlayFriends, ports, pair, friendsAddress(pair), std::cref(friends[pair]),
                          std::ref(figures));
    for (int thread = 0; thread < kGuestThreads; ++thread)
        load.emplace_back(week::LogInAndSave, ports, thread, fmt::format("127.0.4.{}", 1 + thread), kGuestGap,
                          std::ref(figures));
    for (int address = 0; address < kReportAddresses; ++address) {
        load.emplace_back(week::Report, ports, fmt::format("127.0.3.{}", 1 + address),
                          kReportsPerSecond / kReportAddresses, std::ref(figures));
    }
    load.emplace_back(week::Probe, ports, std::ref(figures));

    const Clock::time_point start = Clock::now();
    const auto length =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::ratio<60>>(minutes));
    const auto gap = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
    std::vector<Sample> samples;
    long lastRequests = 0, lastReports = 0, lastCalls = 0;
    Clock::time_point last = start;
    for (Clock::time_point at = std::min(start + gap, start + length);; at = std::min(at + gap, start + length)) {
        std::this_thread::sleep_until(at);
        const Clock::time_point now = Clock::now();
        const double seconds = std::chrono::duration<double>(now - last).count();
        last = now;
        const long requests = figures.logins + figures.saves;
        Sample& sample = samples.emplace_back();
        sample.hours = std::chrono::duration<double, std::ratio<3600>>(now - start).count();
        const auto add = [&sample](std::string name, double value) {
            sample.values.emplace_back(std::move(name), value);
        };
        const auto latencies = [&add](const std::string& name, week::Latencies& latencies, bool withTail) {
            const std::vector<float> taken = latencies.Take();
            add(name + "_ms_p50", Percentile(taken, 0.5));
            if (withTail) add(name + "_ms_p99", Percentile(taken, 0.99));
        };
        add("rss_mb", StatusField(server.Id(), "VmRSS") / 1024);
        add("open_files", static_cast<double>(std::distance(
                              std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", server.Id())), {})));
        add("threads", StatusField(server.Id(), "Threads"));
        add("database_mb", Megabytes(folder / "server.sqlite"));
        add("wal_mb", Megabytes(folder / "server.sqlite-wal"));
        add("log_kb", Megabytes(folder / "server.log") * 1000);
        latencies("probe_login", figures.probeLogin, true);
        latencies("probe_save", figures.probeSave, true);
        latencies("probe_relay", figures.probeRelay, true);
        latencies("login", figures.login, false);
        latencies("save", figures.save, false);
        latencies("welcome", figures.welcome, false);
        latencies("friends_sign_in", figures.friendsSignIn, false);
        latencies("challenge", figures.challenge, false);
        add("requests_per_s", static_cast<double>(requests - std::exchange(lastRequests, requests)) / seconds);
        add("reports_per_s",
            static_cast<double>(figures.reports - std::exchange(lastReports, figures.reports)) / seconds);
        add("calls_per_s", static_cast<double>(figures.calls - std::exchange(lastCalls, figures.calls)) / seconds);

        std::string line = fmt::format("minute {:.1f}:", sample.hours * 60);
        for (const auto& [name, value] : sample.values) line += fmt::format(" {} {:.4g}", name, value);
        fmt::print(stderr, "{}, errors {}\n", line, figures.errors.load());
        for (const std::string& failure : figures.TakeFailures()) fmt::print(stderr, "  failed: {}\n", failure);
        if (at >= start + length) break;
    }
    figures.stopping = true;
    load.clear();

    fmt::print("minutes {:.1f}\n", samples.back().hours * 60);
    const std::pair<const char*, const std::atomic<long>&> totals[] = {
        {"room_sessions", figures.roomSessions},
        {"calls", figures.calls},
        {"friends_sessions", figures.friendSessions},
        {"challenges", figures.challenges},
        {"guests", figures.guests},
        {"logins", figures.logins},
        {"saves", figures.saves},
        {"reports", figures.reports},
        {"reports_refused", figures.refusedReports},
        {"errors", figures.errors},
    };
    for (const auto& [name, count] : totals) fmt::print("{} {}\n", name, count.load());
    const Sample& first = samples.front();
    const Sample& end = samples.back();
    for (size_t figure = 0; figure < end.values.size(); ++figure) {
        const auto& [name, value] = end.values[figure];
        fmt::print("{}_start {:.4g}\n{}_end {:.4g}\n", name, first.values[figure].second, name, value);
        if (IsRate(name)) continue;
        const Trend trend = TrendOf(samples, figure);
        fmt::print("{}_per_hour {:.4g}\n{}_week {:.4g}\n", name, trend.perHour, name, trend.InAWeek());
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
