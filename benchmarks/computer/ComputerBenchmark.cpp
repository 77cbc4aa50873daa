// The computer against itself: whole seeded matches of carrom on the real rules and physics, with the shortest turn
// that any striker gives.

#include <CLI/CLI.hpp>
#include <boost/interprocess/anonymous_shared_memory.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "game/ai/behaviour/AIProfiles.h"
#include "game/economy/catalogue/StrikerAndPucksManager.h"
#include "game/rules/seats/PlayerTeam.h"
#include "support/ComputerTable.h"

namespace {

using namespace game;
using ai::AIProfiles;
using ai::BaseBehaviourProfile;
using enum ai::BehaviourProfileMode;
using Milliseconds = std::chrono::duration<double, std::milli>;

// A match still running after so many turns is given up and counted as unfinished.
constexpr int kMostTurns = 1000;
// With the 2000 bins of `searchFrames` this covers 0 to 20 ms.
constexpr double kBinMilliseconds = 0.01;

/// Plain numbers, since the workers hand them over in shared memory.
struct Tally {
    // Joins both the workers of one series and the series of the whole run: counts are summed, the
    // longest thought is the larger of the two.
    void Add(const Tally& other) {
        wins += other.wins;
        unfinished += other.unfinished;
        turns += other.turns;
        timeouts += other.timeouts;
        directShots += other.directShots;
        directPots += other.directPots;
        longestThought = std::max(longestThought, other.longestThought);
        std::ranges::transform(searchFrames, other.searchFrames, searchFrames.begin(), std::plus{});
    }

    // Walks up the bins until the wanted share of frames is used up, and gives the upper edge of
    // the last one. With 150 frames in bin 0 and 50 in bin 1, the 0.99 quantile starts at 198,
    // falls to 48, then to -2: two bins, 0.02 ms. Without frames it gives 0.
    double SearchFrameMilliseconds(double quantile) const {
        double left = quantile * std::accumulate(searchFrames.begin(), searchFrames.end(), 0.0);
        size_t bins = 0;
        while (left > 0 && bins < searchFrames.size()) left -= searchFrames[bins++];
        return static_cast<double>(bins) * kBinMilliseconds;
    }

    int wins = 0;
    int unfinished = 0;
    int turns = 0;
    int timeouts = 0;
    int directShots = 0;
    int directPots = 0;
    // In seconds, unlike the search frames.
    double longestThought = 0;
    // Bin i counts the frames from i to i + 1 hundredths of a millisecond, so 3.217 ms goes to bin
    // 321; the last bin also takes everything longer.
    std::array<int, 2000> searchFrames{};
};

/// Gives an opponent's profile for one match.
using Opponent = std::function<BaseBehaviourProfile()>;

// The mode is captured by value because the returned function outlives this call; the profile is
// fetched anew for each match.
Opponent Difficulty(ai::BehaviourProfileMode mode) {
    return [mode] { return AIProfiles::Get().GetBehaviourProfile(mode, ai::OfflineAIGameModeType::AI); };
}

Opponent Bot(int index) {
    return [index] { return AIProfiles::Get().GetAIBehaviourProfile(index); };
}

// Changes its own copy of the hard profile, so that the hard opponent of the other pairings keeps
// its errors.
BaseBehaviourProfile Flawless() {
    BaseBehaviourProfile profile = Difficulty(HARD)();
    profile.aIShotErrors.clear();
    return profile;
}

// A turn that was not played counts as a turn and a timeout, and its thinking time counts too, but
// it is left out of the direct shots.
void Count(const support::ComputerTable::Turn& turn, Tally& tally) {
    ++tally.turns;
    tally.timeouts += !turn.isPlayed;
    tally.longestThought = std::max(tally.longestThought, turn.seconds);
    if (!turn.isPlayed || turn.type != ai::AIShotType::DIRECT_POCKET) return;
    ++tally.directShots;
    tally.directPots += turn.isTargetPotted;
}

/// The favourite opens the even matches.
void PlayMatch(const Opponent& favourite, const Opponent& underdog, int number, Tally& tally) {
    // The seed depends on the match number alone, not on the worker that plays it.
    Random::Seed(number);
    // Profile 0 is the favourite's. In match 3 the favourite is team 1, so the table gets
    // profiles[1], the underdog, first and profiles[0] second; in match 4 it is the other way
    // round.
    const int favouritesTeam = number % 2;
    const std::array profiles{favourite(), underdog()};
    support::ComputerTable table({.seed = std::uint64_t(number)}, profiles[favouritesTeam],
                                 profiles[1 - favouritesTeam]);
    for (const auto& team : table.controller->teams)
        team->totalPlayerTime = economy::StrikerAndPucksManager::Instance->strikerData.timeRange.x;
    table.onSearchFrame = [&](Milliseconds time) {
        ++tally.searchFrames[std::min(size_t(time.count() / kBinMilliseconds), tally.searchFrames.size() - 1)];
    };
    for (int turn = 0; turn < kMostTurns && table.controller->IsMatchRunning(); ++turn) Count(table.PlayTurn(), tally);
    tally.wins += table.Winner() == favouritesTeam;
    tally.unfinished += table.controller->IsMatchRunning();
}

/// A process holds one world at a time, so each worker is a process.
Tally PlaySeries(const Opponent& favourite, const Opponent& underdog, int matches, int workers) {
    // Has to be mapped before the fork, so that parent and children share the same pages. Each
    // worker writes only to its own tally, which needs no lock.
    const auto memory = boost::interprocess::anonymous_shared_memory(sizeof(Tally) * workers);
    const std::span tallies(static_cast<Tally*>(memory.get_address()), workers);
    // Runs the member initialisers in the raw memory, so a worker without matches still hands over
    // zeros.
    std::ranges::uninitialized_default_construct(tallies);
    for (int worker = 0; worker < workers; ++worker) {
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("cannot start a worker");
        // The parent goes on to start the next worker; only the child plays the matches below, and
        // it leaves through _exit instead of going round this loop.
        if (child > 0) continue;
        // Workers take turns through the numbers: of 200 matches and 4 workers, worker 1 plays 1,
        // 5, 9 and so on up to 197.
        for (int number = worker; number < matches; number += workers)
            PlayMatch(favourite, underdog, number, tallies[worker]);
        _exit(EXIT_SUCCESS);
    }
    // wait gives -1 once no child is left, which ends the loop. An exception in a worker reaches
    // the handler of main in that process, so it arrives here as a status other than 0.
    for (int status = 0; wait(&status) > 0;) {
        if (status != 0) throw std::runtime_error("a worker failed");
    }
    Tally total;
    for (const Tally& tally : tallies) total.Add(tally);
    return total;
}

// Flushed at once, so that a reader at the other end of a pipe has each figure even if a later
// series fails.
void Report(std::string_view figure, double value) {
    fmt::print("{} {:.3g}\n", figure, value);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) try {
    int matches = 200;
    int workers = 4;
    bool isLadder = false;
    CLI::App options("The computer against itself");
    options.add_option("--matches", matches, "For each pairing")->check(CLI::Range(2, 10000));
    options.add_option("--workers", workers)->check(CLI::Range(1, 64));
    options.add_flag("--ladder", isLadder, "Also plays each online opponent against the next weaker one");
    CLI11_PARSE(options, argc, argv);

    // Sums every series, the flawless one included, for the figures at the end that belong to no
    // single pairing.
    Tally all;
    const auto play = [&](const Opponent& favourite, const Opponent& underdog) {
        const Tally series = PlaySeries(favourite, underdog, matches, workers);
        all.Add(series);
        return series;
    };
    // Both figures are divided by all matches, so an unfinished match still weighs on them.
    const auto pair = [&](std::string_view figure, const Opponent& favourite, const Opponent& underdog) {
        const Tally series = play(favourite, underdog);
        Report(figure, double(series.wins) / matches);
        Report(fmt::format("{}_turns", figure), double(series.turns) / matches);
    };
    // The last index counts as the strongest, so the figures' names rely on the list running from
    // weakest to strongest.
    const int strongest = static_cast<int>(AIProfiles::Get().aiProfilesForOnlineBots.size()) - 1;
    pair("hard_beats_easy", Difficulty(HARD), Difficulty(EASY));
    pair("hard_beats_medium", Difficulty(HARD), Difficulty(MEDIUM));
    pair("medium_beats_easy", Difficulty(MEDIUM), Difficulty(EASY));
    pair(fmt::format("bot{}_beats_bot0", strongest), Bot(strongest), Bot(0));
    for (int index = 1; isLadder && index <= strongest; ++index)
        pair(fmt::format("bot{}_beats_bot{}", index, index - 1), Bot(index), Bot(index - 1));

    // Played through `play` and not `pair`, as a share of wins against itself would say nothing;
    // only its direct shots are reported separately.
    const Tally flawless = play(Flawless, Flawless);
    Report("direct_pot_rate", double(flawless.directPots) / flawless.directShots);
    Report("unfinished", all.unfinished);
    Report("timeouts", all.timeouts);
    Report("seconds_to_shoot_max", all.longestThought);
    Report("search_frame_ms_p99", all.SearchFrameMilliseconds(0.99));
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
