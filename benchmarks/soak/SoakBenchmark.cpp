// A seeded random player plays the real game for a long time: it taps whatever is there to tap, aims and shoots,
// drags, presses back, pauses, loses its connection, has the server stop and come back, and restarts the game on the
// same data. Each life of the game runs in a process of its own, so that a crash is counted and the next life goes on
// where the last one stopped. Game time runs as fast as the machine allows.
//
// HOURS (100) and SEED (1) in the environment choose how long and which run.

#include <array>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>

#include <fmt/format.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Life.h"
#include "server_support/ScratchFolder.h"

namespace {

constexpr double kDefaultHours = 100;
/// After this many, the game is too broken to learn more from.
constexpr int kMostCrashes = 20;
/// Memory may grow this much from the 20th match to the 200th. By the 20th the player has seen every screen, so the
/// pictures of the menu and of the boards are all painted and cached; what grows after that is allocator slack and
/// the history that the game keeps on purpose, a few kilobytes a match. A leak of one view or board per match or per
/// restart shows as tens of megabytes.
constexpr double kMostGrowthMegabytes = 16;
constexpr double kProgressSeconds = 10 * 3600;
/// A life reports every game minute, which takes a few seconds even under the sanitizers.
constexpr int kHungMilliseconds = 5 * 60 * 1000;

double FromEnvironment(const char* name, double fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::stod(value) : fallback;
}

struct Figures {
    std::map<std::string, double> counts;
    std::set<std::string> screens;
    std::optional<std::pair<double, double>> memory;

    double operator[](const std::string& figure) const {
        const auto found = counts.find(figure);
        return found == counts.end() ? 0 : found->second;
    }

    void Read(const std::string& line) {
        const size_t blank = line.find(' ');
        const std::string kind = line.substr(0, blank);
        const std::string rest = blank == line.npos ? "" : line.substr(blank + 1);
        const size_t second = rest.find(' ');
        if (kind == "add") {
            const std::string figure = rest.substr(0, second);
            const double before = counts[figure];
            counts[figure] += std::stod(rest.substr(second + 1));
            if (figure == "seconds" &&
                std::floor(before / kProgressSeconds) < std::floor(counts[figure] / kProgressSeconds))
                fmt::print(stderr, "{:.0f} hours played\n", counts[figure] / 3600);
        } else if (kind == "set") {
            counts.try_emplace(rest.substr(0, second), std::stod(rest.substr(second + 1)));
        } else if (kind == "screen") {
            screens.insert(rest);
        } else if (kind == "memory" && !memory) {
            memory.emplace(std::stod(rest.substr(0, second)), std::stod(rest.substr(second + 1)));
        } else {
            fmt::print(stderr, "{}\n", rest);
        }
    }
};

/// Returns whether the life ended as it should.
bool RunLife(const soak::LifeSetup& setup, Figures& figures) {
    int channel[2];
    if (pipe(channel) != 0) throw std::runtime_error("cannot make a pipe");
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a life of the game");
    if (child == 0) {
        close(channel[0]);
        soak::LifeSetup own = setup;
        own.report = fdopen(channel[1], "w");
        soak::Live(own);
        std::fclose(own.report);
        std::exit(EXIT_SUCCESS);
    }
    close(channel[1]);
    std::string unread;
    bool isHung = false;
    for (pollfd waiting{.fd = channel[0], .events = POLLIN}; !isHung;) {
        if (poll(&waiting, 1, kHungMilliseconds) == 0) {
            isHung = true;
            kill(child, SIGKILL);
            break;
        }
        std::array<char, 4096> data;
        const ssize_t size = read(channel[0], data.data(), data.size());
        if (size <= 0) break;
        unread.append(data.data(), size_t(size));
        for (size_t end; (end = unread.find('\n')) != unread.npos; unread.erase(0, end + 1))
            figures.Read(unread.substr(0, end));
    }
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (isHung) {
        // A game that hangs has no way on, whatever its screen shows.
        figures.counts["stuck"] += 1;
        fmt::print(stderr, "the game hung: nothing from it for {} s\n", kHungMilliseconds / 1000);
        return true;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) return true;
    fmt::print(stderr, "the game crashed: {}\n",
               WIFSIGNALED(status) ? fmt::format("signal {}", WTERMSIG(status))
                                   : fmt::format("exit status {}", WEXITSTATUS(status)));
    return false;
}

}  // namespace

int main() try {
    const double hours = FromEnvironment("HOURS", kDefaultHours);
    const auto seed = static_cast<std::uint64_t>(FromEnvironment("SEED", 1));
    const test::ScratchFolder folder;
    const auto start = std::chrono::steady_clock::now();

    Figures figures;
    int crashes = 0;
    for (int life = 0; figures["seconds"] < hours * 3600 && crashes < kMostCrashes; ++life) {
        const soak::LifeSetup setup{.folder = folder.Path(),
                                    .seed = seed * 1000 + std::uint64_t(life),
                                    .secondsToPlay = hours * 3600 - figures["seconds"]};
        crashes += RunLife(setup, figures) ? 0 : 1;
    }

    const auto print = [](std::string_view figure, double value) { fmt::print("{} {:.10g}\n", figure, value); };
    print("hours", std::round(figures["seconds"] / 36) / 100);
    print("crashes", crashes);
    for (const char* figure : {"stuck", "bad_records", "faults", "player_errors", "matches", "computer_matches",
                               "local_matches", "searched_matches", "online_matches", "shots", "restarts", "quits",
                               "cuts", "server_stops", "pauses", "record_checks"})
        print(figure, figures[figure]);
    print("screens", double(figures.screens.size()));
    print("rss_mb", figures["rss_start_mb"]);
    if (figures.memory) {
        print("rss_after_20_matches_mb", figures.memory->first);
        print("rss_after_200_matches_mb", figures.memory->second);
        print("rss_growth_mb", figures.memory->second - figures.memory->first);
    }
    print("seconds", std::round(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()));
    fmt::print(stderr, "screens seen: {}\n", fmt::join(figures.screens, " "));

    const bool isSound = crashes == 0 && figures["stuck"] == 0 && figures["bad_records"] == 0 &&
                         figures["faults"] == 0 && figures["player_errors"] == 0 &&
                         figures["seconds"] >= hours * 3600 - 1 &&
                         (!figures.memory || figures.memory->second - figures.memory->first <= kMostGrowthMegabytes);
    return isSound ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
