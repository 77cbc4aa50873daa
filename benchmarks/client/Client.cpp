// The real game at 540x960 on the software backend: how long it takes to start, to load its scenes and to draw a break,
// and how much of a core it takes while it sits on the home screen.

#include <QGuiApplication>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include <fmt/format.h>
#include <sys/resource.h>

#include "app/Application.h"
#include "app/FrameLoop.h"
#include "game/core/Constants.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/GameManager.h"
#include "platform/device/SystemClock.h"
#include "player/MatchPlay.h"

namespace {

using namespace game;
using core::Constants;
using support::Player;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kRounds = 5;
constexpr double kBreakSeconds = 2;
constexpr std::string_view kFirstFrameOption = "--first-frame";
constexpr std::string_view kHomeAtRestOption = "--home-at-rest";
// The home screen has settled that long after the last thing over it closed; the stretch after it is measured.
constexpr auto kHomeSettleTime = std::chrono::seconds(3);
constexpr auto kHomeRestTime = std::chrono::seconds(10);
constexpr auto kHomeRestsWithin = std::chrono::seconds(30);

int ShowFirstFrame() {
    Player player({.drawsFrames = true});
    while (!player.App().canvas.Window().isExposed()) player.Step();
    std::puts("shown");
    return std::fflush(stdout);
}

std::string SelfCommand(std::string_view arguments) {
    return fmt::format("'{}' {}", std::filesystem::read_symlink("/proc/self/exe").string(), arguments);
}

bool ShowsItem(const QQuickItem& parent, const QString& name) {
    return std::ranges::any_of(parent.childItems(), [&](const QQuickItem* child) {
        return child->isVisible() && (child->objectName() == name || ShowsItem(*child, name));
    });
}

std::chrono::microseconds CpuTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto time = [](timeval value) {
        return std::chrono::seconds(value.tv_sec) + std::chrono::microseconds(value.tv_usec);
    };
    return time(usage.ru_utime) + time(usage.ru_stime);
}

/// The game as it runs on a device, in real time on its own frame loop, left alone on the home screen with nothing over
/// it: the share of one core that it takes, every thread counted, once the screen has settled.
int SitOnHome(const char* dataDir) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "tovenmark";
    char* argv[] = {name, nullptr};
    const QGuiApplication qt(argc, argv);
    platform::Canvas::ChooseBackend(false);
    const platform::SystemClock clock;
    app::Application application({.dataDir = dataDir}, clock, false);
    const app::FrameLoop loop(application);
    application.canvas.Window().show();

    using Steady = std::chrono::steady_clock;
    const auto launched = Steady::now();
    Steady::time_point lastBack, quietSince, restStart;
    std::optional<std::chrono::microseconds> restCpu;
    double percent = -1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const auto now = Steady::now();
        const QQuickItem& scene = *application.canvas.Window().contentItem();
        if (restCpu) {
            if (now - restStart < kHomeRestTime) return;
            percent = 100 * std::chrono::duration<double>(CpuTime() - *restCpu) /
                      std::chrono::duration<double>(now - restStart);
            return QGuiApplication::exit(0);
        }
        if (now - launched > kHomeRestsWithin) return QGuiApplication::exit(1);
        const bool hasPopup = ShowsItem(scene, "objectContent");
        if (!ShowsItem(scene, "HomeView") || hasPopup) {
            // The offer that greets a returning player is closed as a player would close it.
            if (hasPopup && now - lastBack > kHomeSettleTime) {
                application.canvas.Queue(platform::Canvas::Gesture::Back, {});
                lastBack = now;
            }
            quietSince = now;
        } else if (now - quietSince >= kHomeSettleTime) {
            restStart = now;
            restCpu = CpuTime();
        }
    });
    watch.start(100);
    const int result = QGuiApplication::exec();
    application.Quit();
    if (result != 0) return result;
    fmt::print("{:.1f}\n", percent);
    return std::fflush(stdout);
}

/// `dataDir` holds a returning guest who has done the tutorial, as a player would find the game on the second day.
double HomeCpuPercent(const std::string& dataDir) {
    const std::unique_ptr<FILE, int (*)(FILE*)> child(
        popen(SelfCommand(fmt::format("{} '{}'", kHomeAtRestOption, dataDir)).c_str(), "r"), pclose);
    double percent = -1;
    if (!child || std::fscanf(child.get(), "%lf", &percent) != 1 || percent < 0)
        throw std::runtime_error("the game did not come to rest on the home screen");
    return percent;
}

/// From launching a process, on a fresh installation, to its first frame.
double FirstFrameMs() {
    const std::string command = SelfCommand(kFirstFrameOption);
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
    if (argc > 2 && argv[1] == kHomeAtRestOption) return SitOnHome(argv[2]);

    std::vector<double> starts, menuLoads, matchLoads, frames;
    for (int round = 0; round < kRounds; ++round) starts.push_back(FirstFrameMs());

    const QTemporaryDir data;
    const std::string dataDir = data.path().toStdString();
    {
        Player player({.game = {.dataDir = dataDir}, .drawsFrames = true});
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
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    fmt::print("first_frame_ms {:.0f}\n", Percentile(starts, 0.5));
    fmt::print("menu_load_ms {:.0f}\n", std::ranges::max(menuLoads));
    fmt::print("match_load_ms {:.0f}\n", std::ranges::max(matchLoads));
    fmt::print("frame_ms_p99 {:.2f}\n", Percentile(frames, 0.99));
    fmt::print("rss_mb {}\n", usage.ru_maxrss / 1024);
    fmt::print("home_cpu_percent {:.1f}\n", HomeCpuPercent(dataDir));
}
