// The real game at 540x960 on the software backend: how long it takes to start, to load its scenes and to draw a break.

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include <fmt/format.h>
#include <sys/resource.h>

#include "app/Application.h"
#include "game/core/Constants.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/GameManager.h"
#include "player/MatchPlay.h"

namespace {

using namespace game;
using core::Constants;
using support::Player;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kRounds = 5;
constexpr double kBreakSeconds = 2;
constexpr std::string_view kFirstFrameOption = "--first-frame";

int ShowFirstFrame() {
    Player player({.drawsFrames = true});
    while (!player.App().canvas.Window().isExposed()) player.Step();
    std::puts("shown");
    return std::fflush(stdout);
}

/// From launching a process, on a fresh installation, to its first frame.
double FirstFrameMs() {
    const std::string command =
        fmt::format("'{}' {}", std::filesystem::read_symlink("/proc/self/exe").string(), kFirstFrameOption);
    const auto start = std::chrono::steady_clock::now();
    const std::unique_ptr<FILE, int (*)(FILE*)> child(popen(command.c_str(), "r"), pclose);
    if (!child || std::fgetc(child.get()) == EOF) throw std::runtime_error("the game did not start");
    return Milliseconds(std::chrono::steady_clock::now() - start).count();
}

/// The work of every frame from the one that builds the scene to the first that draws `view`.
double LoadMs(Player& player, std::string_view scene, std::string_view view, const Action& load) {
    double total = 0;
    player.onFrame = [&](Milliseconds work) { total += Scenes::Active().name == scene ? work.count() : 0; };
    load();
    player.Until(view);
    player.onFrame = nullptr;
    player.UntilGone("LoadingPercentage");
    return total;
}

void TimeBreak(Player& player, std::vector<double>& frames) {
    support::WaitForOwnTurn(player);
    support::PlayShot(player, {.ratio = 0.5f, .direction = {0, 1}, .power = 1});
    player.onFrame = [&](Milliseconds work) { frames.push_back(work.count()); };
    player.Wait(kBreakSeconds);
    player.onFrame = nullptr;
}

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples[static_cast<size_t>(share * double(samples.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && argv[1] == kFirstFrameOption) return ShowFirstFrame();

    std::vector<double> starts, menuLoads, matchLoads, frames;
    for (int round = 0; round < kRounds; ++round) starts.push_back(FirstFrameMs());

    Player player({.drawsFrames = true});
    core::DataManager::Instance->TutorialState = 1;
    player.TapWhenReady("buttonGuest");
    player.Until("HomeView");
    player.UntilGone("LoadingPercentage");
    core::GameManager& manager = *core::GameManager::Instance;
    for (int round = 0; round < kRounds; ++round) {
        matchLoads.push_back(LoadMs(player, Constants::SCENE_GAME_PLAY, "GameplayView", [&] {
            manager.gameType = core::GameType::OneVsOne;
            manager.SetDefaultCoinCount();
            manager.StartOfflineGame();
        }));
        TimeBreak(player, frames);
        menuLoads.push_back(LoadMs(player, Constants::SCENE_UI, "HomeView", [&] { manager.LoadUIScene(); }));
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    fmt::print("first_frame_ms {:.0f}\n", Percentile(starts, 0.5));
    fmt::print("menu_load_ms {:.0f}\n", std::ranges::max(menuLoads));
    fmt::print("match_load_ms {:.0f}\n", std::ranges::max(matchLoads));
    fmt::print("frame_ms_p99 {:.2f}\n", Percentile(frames, 0.99));
    fmt::print("rss_mb {}\n", usage.ru_maxrss / 1024);
}
