// Whole matches between real games, one process each, over links that lag and break. Several tables play at once, each
// against a server of its own, on a clock that runs up to kSpeed times as fast as the real one.

#include <atomic>
#include <optional>
#include <random>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "FaultyLink.h"
#include "player/Party.h"

namespace {

using namespace std::chrono_literals;
using support::MatchStatus;
using support::Party;
using support::RemotePlayer;

constexpr int kSpeed = 30;
/// 30 to 300 ms of game time in each direction.
constexpr bench::FaultyLink::Delay kDelay{1ms, 10ms};
/// Up to 9 s of game time, in which a player who comes back is still counted as present.
constexpr int kLongestUnawareMs = 300;
constexpr double kSecondsBetweenCuts = 40;
/// Longer than any turn, any wait for a player and any way back to the menu.
constexpr double kStuckSeconds = 120;
constexpr double kLongestMatchSeconds = 3600;
constexpr std::array kModes{"buttonCarrom", "buttonDiscPool", "buttonFreeStyle", "button2v2"};

struct Figures {
    std::atomic<int> begun = 0;
    std::atomic<int> matches = 0;
    std::atomic<int> rematches = 0;
    /// Both players were out of the room at once, so nobody won.
    std::atomic<int> deserted = 0;
    std::atomic<int> shots = 0;
    std::atomic<int> cuts = 0;
    std::atomic<int> rejoins = 0;
    std::atomic<int> stuck = 0;
    std::atomic<int> doubleBookings = 0;
    std::atomic<int> correctedShots = 0;
};

class Table {
public:
    Table(Figures& figures, std::mt19937& random) : figures(figures), random(random) {
        for (int seat = 0; seat < 2; ++seat) {
            links.emplace_back(party.ServerPort(), kDelay);
            party.Add({"--server", fmt::format("127.0.0.1:{}", links.back().Port()), "--speed", std::to_string(kSpeed),
                       "--seed", std::to_string(random())});
        }
    }

    /// Throws when the match gets stuck, which includes a fault in either game.
    void Play(int number) {
        const bool isRematch = AreAllAtResult() && Chance(0.5);
        if (!isRematch) GoHome();
        const auto before = Statuses();
        isRematch ? AskForRematch() : Search(kModes[number % kModes.size()]);
        AwaitStart();
        PlayWithCuts();
        CheckBooks(before, Statuses());
    }

private:
    using Pair = std::array<MatchStatus, 2>;

    Pair Statuses() { return {party.players[0].Status(), party.players[1].Status()}; }
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(random); }

    bool AreAllAtResult() {
        const auto isAtResult = [](RemotePlayer& player) {
            return player.Sees("buttonPlayAgain") && player.Status().isInRoom;
        };
        return std::ranges::all_of(party.players, isAtResult);
    }

    void GoHome() {
        for (RemotePlayer& player : party.players) {
            if (!player.Sees("buttonPlayAgain")) continue;
            party.TapWhenReady(player, "buttonHome");
            party.WaitUntil(
                [&] {
                    CloseAdvertisement(player);
                    return player.Status().isIdleInMenu;
                },
                "the menu");
        }
        party.DoAll("regular");
    }

    void Search(const std::string& mode) {
        for (RemotePlayer& player : party.players) player.Do("search " + mode);
    }

    void AskForRematch() {
        ++figures.rematches;
        for (RemotePlayer& player : party.players) party.TapWhenReady(player, "buttonPlayAgain");
    }

    void AwaitStart() {
        const auto hasStarted = [](const MatchStatus& status) { return status.isPlaying && status.isAgainstPeople; };
        party.WaitUntil([&] { return std::ranges::all_of(Statuses(), hasStarted); }, "the start", kStuckSeconds);
    }

    void PlayWithCuts() {
        Pair last = Statuses();
        double secondsUnchanged = 0;
        const auto step = [&] {
            const Pair now = Statuses();
            secondsUnchanged += Party::kStepSeconds;
            for (int seat = 0; seat < 2; ++seat) {
                // A timer that runs is no progress: turns would be lost to it for ever if nobody could shoot.
                if (now[seat].isPlaying && now[seat].isShotRolling) secondsUnchanged = 0;
                if (now[seat].isPlaying && !last[seat].isPlaying) ++figures.rejoins;
                Act(seat, now[seat]);
            }
            if (secondsUnchanged > kStuckSeconds) throw std::runtime_error("nothing moves" + party.Describe());
            last = now;
            return IsDone(0, now[0]) && IsDone(1, now[1]);
        };
        party.WaitUntil(step, "the end of the match", kLongestMatchSeconds);
    }

    void Act(int seat, const MatchStatus& status) {
        RemotePlayer& player = party.players[seat];
        if (status.canAim && player.Do("shoot") == "yes") ++figures.shots;
        if (!status.isPlaying && player.CanTap("buttonRetry")) player.Do("tap buttonRetry");
        if (!status.isPlaying) CloseAdvertisement(player);
        // A player who is on the way back is cut too.
        if (status.hasSavedRoom && Chance(Party::kStepSeconds / kSecondsBetweenCuts / 2)) {
            ++figures.cuts;
            const int unaware = Chance(0.5) ? 0 : std::uniform_int_distribution(0, kLongestUnawareMs)(random);
            links[seat].Cut(std::chrono::milliseconds(unaware));
        }
    }

    /// An advertisement may come between a match and its result, or on the way home; a player closes it once it lets
    /// them.
    static void CloseAdvertisement(RemotePlayer& player) {
        if (player.CanTap("HouseAdCard/buttonClose")) player.Do("tap HouseAdCard/buttonClose");
    }

    bool IsDone(int seat, const MatchStatus& status) {
        return !status.isPlaying && (status.isIdleInMenu || party.players[seat].Sees("buttonPlayAgain"));
    }

    /// One fee and at most one result for each player, a prize only for a win, and at most one winner.
    void CheckBooks(const Pair& before, const Pair& after) {
        int results = 0;
        int winners = 0;
        bool isSound = true;
        for (int seat = 0; seat < 2; ++seat) {
            const MatchStatus& now = after[seat];
            const int games = now.totalGames - before[seat].totalGames;
            const int wins = now.totalWin - before[seat].totalWin;
            isSound = isSound && games <= 1 && now.coins - before[seat].coins == wins * now.prize - now.entryFee;
            results += games;
            winners += wins;
            figures.correctedShots += now.corrections - before[seat].corrections;
        }
        if (!isSound || winners > 1) {
            ++figures.doubleBookings;
            fmt::print(stderr, "booked wrongly, from {} and {} coins:{}\n", before[0].coins, before[1].coins,
                       party.Describe());
        }
        ++(results > 0 ? figures.matches : figures.deserted);
    }

    Figures& figures;
    std::mt19937& random;
    std::deque<bench::FaultyLink> links;
    Party party;
};

void RunTable(Figures& figures, int wanted, unsigned seed) {
    std::mt19937 random(seed);
    std::optional<Table> table;
    // A deserted match is played anew. The second limit ends a run in which all of them are.
    for (int number = 0; (number = figures.begun++) < wanted + figures.deserted && number < 2 * wanted;) {
        try {
            if (!table) table.emplace(figures, random);
            table->Play(number);
        } catch (const std::exception& error) {
            ++figures.stuck;
            fmt::print(stderr, "match {} is stuck: {}\n", number, error.what());
            table.reset();
        }
    }
    --figures.begun;
}

}  // namespace

int main(int argc, char** argv) try {
    int matches = 100;
    unsigned tables = std::thread::hardware_concurrency();
    unsigned seed = 1;
    CLI::App commandLine("Plays online matches over links that lag and break");
    commandLine.add_option("--matches", matches, "How many to play to their end");
    commandLine.add_option("--tables", tables, "How many to play at once");
    commandLine.add_option("--seed", seed, "Seeds the shots and the cuts");
    CLI11_PARSE(commandLine, argc, argv);

    Figures figures;
    const auto start = std::chrono::steady_clock::now();
    {
        std::vector<std::jthread> threads;
        for (unsigned table = 0; table < tables; ++table)
            threads.emplace_back(RunTable, std::ref(figures), matches, seed * tables + table);
    }
    fmt::print("matches {}\nrematches {}\ndeserted {}\nshots {}\ncuts {}\nrejoins {}\n", figures.matches.load(),
               figures.rematches.load(), figures.deserted.load(), figures.shots.load(), figures.cuts.load(),
               figures.rejoins.load());
    fmt::print("stuck {}\ndouble_bookings {}\ncorrected_shots {}\nseconds {:.0f}\n", figures.stuck.load(),
               figures.doubleBookings.load(), figures.correctedShots.load(),
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
