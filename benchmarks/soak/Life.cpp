#include "Life.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <unistd.h>

#include "../online/FaultyLink.h"
#include "app/Application.h"
#include "engine/Input.h"
#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/StrikerButton.h"
#include "game/board/striker/Trajectory.h"
#include "game/challenge/tutorial/TutorialManager.h"
#include "game/challenge/tutorial/TutorialPlayer.h"
#include "game/core/match/GameManager.h"
#include "player/MatchPlay.h"
#include "player/MatchStatus.h"
#include "player/Player.h"
#include "player/RecordCheck.h"
#include "server_support/ChildProcess.h"

namespace soak {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using support::Player;

// How often, on average, in game time that the game runs.
constexpr double kSecondsBetweenRestarts = 40 * 60;
constexpr double kSecondsBetweenCuts = 12 * 60;
constexpr double kSecondsBetweenServerStops = 90 * 60;
constexpr double kSecondsBetweenPauses = 20 * 60;
/// Without a change on the screen for this long, or with one popup up for this long, the player looks for a way out:
/// back, and anything that closes.
constexpr double kSecondsBeforeHelp = 5 * 60;
/// Longer than any turn, match search, loading or wait for the server, none of which takes more than a few minutes.
/// A screen that has not changed for this long, though the player tapped, pressed back and tried to close it, has no
/// way on; so has an overlay that has stayed up this long.
constexpr double kStuckSeconds = 10 * 60;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kReportSeconds = 60;
constexpr bench::FaultyLink::Delay kDelay{0us, 500us};

struct Ports {
    int game = 0;
    int reports = 0;
    int time = 0;
    int link = 0;
};

/// Both the server and the link between it and the game keep their ports for good: the game keeps its account for each
/// server address that it knows.
Ports ReadPorts(const std::string& file) {
    Ports ports;
    std::ifstream(file) >> ports.game >> ports.reports >> ports.time >> ports.link;
    return ports;
}

void WritePorts(const std::string& file, const Ports& ports) {
    std::ofstream(file) << fmt::format("{} {} {} {}\n", ports.game, ports.reports, ports.time, ports.link);
}

bool IsScreen(std::string_view name) {
    return name.ends_with("View") || name.find("Popup") != name.npos || name.find("PopUp") != name.npos;
}

/// The layouts whose root is a popup.
const std::set<std::string, std::less<>>& PopupLayouts() {
    static const auto layouts = [] {
        std::set<std::string, std::less<>> names;
        for (const auto& entry : fs::recursive_directory_iterator(TOVENMARK_SOURCE_DIR "/assets/ui")) {
            if (entry.path().extension() != ".qml") continue;
            std::ifstream file(entry.path());
            for (std::string line; std::getline(file, line);) {
                if (line.starts_with("Popup {")) names.insert(entry.path().stem().string());
            }
        }
        if (names.empty()) throw std::runtime_error("no popup among the layouts in " TOVENMARK_SOURCE_DIR);
        return names;
    }();
    return layouts;
}

bool IsOverlay(std::string_view name) {
    return PopupLayouts().contains(name) || name.find("Popup") != name.npos || name.find("PopUp") != name.npos;
}

bool Contains(std::string_view name, std::initializer_list<std::string_view> parts) {
    return std::ranges::any_of(parts, [&](std::string_view part) { return name.find(part) != name.npos; });
}

/// How keen the player is to tap an item with this name. Items that take no tap are left out when drawn.
double Appeal(std::string_view name) {
    // The ways into a match, so that the player really plays.
    if (Contains(name, {"buttonCarrom", "buttonDiscPool", "buttonFreeStyle", "button2v2", "buttonOfflineModes"}))
        return 6;
    if (Contains(name, {"Play", "play", "Computer", "Local", "Pass", "Start", "Rematch"})) return 6;
    if (Contains(name, {"Chest", "chest", "skillShot", "SkillShot", "Lucky", "Tutorial", "tutorial"})) return 4;
    if (Contains(name, {"Settings", "Profile", "Friends", "Shop", "Coins", "Gems", "Deal", "Reward", "Collect"}))
        return 3;
    if (Contains(name, {"Close", "close", "Back", "Home", "Ok", "OK", "Yes", "Continue", "Claim", "Retry"})) return 2;
    if (name.starts_with("button") || name.starts_with("toggle") || Contains(name, {"Button", "Toggle"})) return 2;
    return 0.3;
}

/// The lesson's striker, when it may be pulled.
const game::board::Striker* LessonStriker() {
    using game::challenge::TutorialManager;
    if (!TutorialManager::Instance || !TutorialManager::Instance->tutorialPlayer) return nullptr;
    const game::board::Striker* striker = TutorialManager::Instance->tutorialPlayer->striker.Get();
    return striker && striker->strikerButton->isInteractable ? striker : nullptr;
}

/// The figure that counts matches of the kind that has just begun.
std::string_view MatchKind() {
    const game::core::GameManager& game = *game::core::GameManager::Instance;
    if (game.IsPureOnlineGame()) return "online_matches";
    // Nobody else was looking for a match, so the search found the computer.
    if (game.IsFakeOnlineGame()) return "searched_matches";
    return game.IsLocalGame() ? "local_matches" : "computer_matches";
}

class Life {
public:
    explicit Life(const LifeSetup& setup)
        : setup(setup), portsFile(setup.folder + "/ports"), ports(ReadPorts(portsFile)), random(setup.seed) {
        fs::create_directories(GameFolder());
        if (ports.game == 0) {
            PickPorts();
        } else {
            StartServer();
            link.emplace(ports.game, kDelay, ports.link);
        }
        player.emplace(support::PlayerOptions{
            .game = {.server = fmt::format("127.0.0.1:{}", ports.link), .dataDir = GameFolder()}, .seed = random()});
        player->onFrame = [this](auto) { played += isPaused ? 0 : kFrameSeconds; };
        nextRestart = Draw(kSecondsBetweenRestarts);
        nextCut = Draw(kSecondsBetweenCuts);
        nextServerStop = Draw(kSecondsBetweenServerStops);
        nextPause = Draw(kSecondsBetweenPauses);
    }

    void Run() {
        while (played < setup.secondsToPlay) {
            try {
                Move();
                Watch();
            } catch (const std::exception& error) {
                // The game would not do what a player could expect of it, such as let a drag shoot.
                Add("player_errors");
                Note(fmt::format("the player met {} at {:.0f} s", error.what(), played));
                player->KillAndRestart(1);
                AfterRestart();
            }
            if (played - reported >= kReportSeconds) ReportTime();
        }
        CheckRecords("at the end");
        CountFaults();
        ReportTime();
    }

private:
    std::string GameFolder() const { return setup.folder + "/game"; }

    void Send(const std::string& line) {
        std::fputs((line + "\n").c_str(), setup.report);
        std::fflush(setup.report);
    }
    void Add(std::string_view figure, double amount = 1) { Send(fmt::format("add {} {}", figure, amount)); }
    void Note(const std::string& text) { Send("note " + text); }

    void ReportTime() {
        Add("seconds", played - reported);
        reported = played;
    }

    double Uniform(double low, double high) { return std::uniform_real_distribution(low, high)(random); }
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(random); }
    /// When the next of something that comes this often is due.
    double Draw(double meanSeconds) { return played + std::exponential_distribution(1 / meanSeconds)(random); }

    /// The server comes back on the same ports after every stop, so they lie below the range that the system hands
    /// to outgoing connections: none of those, the game's own included, can be holding one when it does.
    void PickPorts() {
        std::mt19937 pick(std::random_device{}());
        for (int attempt = 0;; ++attempt) {
            const int first = std::uniform_int_distribution(20000, 32000)(pick);
            ports = {.game = first, .reports = first + 1, .time = first + 2, .link = first + 3};
            try {
                StartServer();
                link.emplace(ports.game, kDelay, ports.link);
                break;
            } catch (const std::exception&) {
                // Another program had one of them.
                server.reset();
                link.reset();
                if (attempt == 50) throw;
            }
        }
        WritePorts(portsFile, ports);
    }

    void StartServer() {
        const auto program = fs::read_symlink("/proc/self/exe").replace_filename("tovenmark-server");
        server.emplace(std::vector<std::string>{program, fmt::format("--port={}", ports.game),
                                                fmt::format("--report-port={}", ports.reports),
                                                fmt::format("--time-port={}", ports.time), "--database",
                                                setup.folder + "/server.sqlite"},
                       setup.folder + "/server.log");
        std::istringstream(server->AwaitLine(", ports ")) >> ports.game >> ports.reports >> ports.time;
    }

    void Move() {
        if (played >= nextRestart) return RestartGame();
        if (played >= nextCut) {
            nextCut = Draw(kSecondsBetweenCuts);
            Add("cuts");
            link->Cut(std::chrono::milliseconds(std::uniform_int_distribution(0, 3000)(random)));
        }
        if (serverBackAt && played >= *serverBackAt) {
            serverBackAt.reset();
            StartServer();
        } else if (!serverBackAt && played >= nextServerStop) {
            nextServerStop = Draw(kSecondsBetweenServerStops);
            Add("server_stops");
            server->Stop(SIGTERM);
            server.reset();
            serverBackAt = played + Uniform(10, 300);
        }
        if (played >= nextPause) return PauseAwhile();

        if (support::CanAim() && Chance(0.9)) return Shoot();
        // The lesson asks for the slider and the striker by name, and a player does as it says.
        if (const auto* striker = LessonStriker(); striker && Chance(0.7)) return ShootInLesson(*striker);
        if (!status.isPlaying && player->CanTap("sliderHandle") && Chance(0.5)) return DragSlider();
        // On the other side's turn there is mostly nothing to do but watch.
        if (status.isPlaying && Chance(0.7)) return player->Wait(Uniform(0.5, 2));
        const double choice = Uniform(0, 1);
        if (choice < 0.05) {
            player->Back();
        } else if (choice < 0.1) {
            DragAnywhere();
        } else if (choice < 0.15 || !TapSomething([](std::string_view name) { return Appeal(name); })) {
            player->Wait(Uniform(1, 5));
        }
        player->Wait(Uniform(0.2, 1.5));
    }

    /// Taps one of the items that a finger can reach, drawn by `appeal`. False when none takes a tap. Like a person,
    /// the player taps only what he sees, so that a popup over a busy screen gets its share of the taps.
    bool TapSomething(const std::function<double(std::string_view)>& appeal) {
        std::vector<std::string> names;
        std::vector<double> weights;
        for (std::string& name : player->Reachable()) {
            const double weight = appeal(std::string_view(name).substr(0, name.rfind('#')));
            if (weight <= 0) continue;
            names.push_back(std::move(name));
            weights.push_back(weight);
        }
        if (names.empty()) return false;
        player->Tap(names[std::discrete_distribution<size_t>(weights.begin(), weights.end())(random)]);
        return true;
    }

    void DragAnywhere() {
        const engine::Vec2 size = engine::Screen::Size();
        const auto point = [&] { return engine::Vec2(Uniform(0, size.x), Uniform(0, size.y)); };
        player->Drag(point(), point(), Uniform(0.05, 0.6));
    }

    void Shoot() {
        Add("shots");
        // Mostly a shot that a player would choose, so that matches end; now and then a wild one.
        support::PullBack(*player, Chance(0.8) ? support::PlanDecentShot() : support::PlanWildShot());
        player->Release();
        player->Wait(Uniform(0.2, 1));
    }

    void ShootInLesson(const game::board::Striker& striker) {
        Add("shots");
        const auto& coins = game::board::Carrom::Instance->allCoins;
        const engine::Vec2 start = striker.gameObject.Position();
        const engine::Vec2 target =
            Chance(0.7) && !coins.empty()
                ? coins[std::uniform_int_distribution<size_t>(0, coins.size() - 1)(random)]->gameObject.Position()
                : start + engine::Vec2(Uniform(-1, 1), 1);
        const engine::Vec2 reach = striker.trajectory->distanceRangeFromStrikerForPower;
        player->Press(support::PointOver(start));
        player->MoveTo(support::PointOver(start - engine::Lerp(reach.x, reach.y, Uniform(0.3, 1)) *
                                                      engine::Normalized(target - start)));
        player->Wait(0.05);
        player->Release();
        player->Wait(Uniform(0.5, 2));
    }

    void DragSlider() {
        const engine::Vec2 from = player->CenterOf("sliderHandle");
        const engine::Vec2 to = engine::Lerp(player->CenterOf("leftEnd"), player->CenterOf("rightEnd"), Uniform(0, 1));
        player->Drag(from, {to.x, from.y}, Uniform(0.1, 0.5));
        player->Wait(Uniform(0.3, 1.5));
    }

    void PauseAwhile() {
        nextPause = Draw(kSecondsBetweenPauses);
        Add("pauses");
        player->Pause();
        isPaused = true;
        player->Wait(Uniform(2, 180));
        isPaused = false;
        player->Resume();
    }

    void RestartGame() {
        nextRestart = Draw(kSecondsBetweenRestarts);
        Add("restarts");
        const double away = Uniform(1, 900);
        // Half of the time the player kills the game, which then gets no word that it ends.
        Chance(0.5) ? player->Restart(away) : player->KillAndRestart(away);
        AfterRestart();
    }

    void AfterRestart() {
        status = {};
        isRecordDue = true;
        sinceChange = played;
        overlays.clear();
    }

    void CountFaults() {
        for (const std::string& fault : player->faults.Take()) {
            Add("faults");
            Note("fault: " + fault.substr(0, 400));
        }
    }

    void Watch() {
        CountFaults();
        if (player->App().device.WantsToQuit()) {
            // The player left by the game's own button, and comes back.
            Add("quits");
            player->Restart(Uniform(1, 60));
            AfterRestart();
        }

        const bool wasPlaying = status.isPlaying;
        status = support::MatchStatus::Current();
        if (status.isPlaying && !wasPlaying) Add(MatchKind());
        if (wasPlaying && !status.isPlaying) CountMatch();
        if (isRecordDue && status.isIdleInMenu) CheckRecords("after a start");

        const std::vector<std::string> visible = player->Visible();
        WatchScreens(visible);
        std::string signature = fmt::format("{}", fmt::join(visible, " "));
        if (status.isPlaying) signature += fmt::format("|{} {}", status.seatOnTurn, status.board);
        if (signature != lastSignature) {
            lastSignature = std::move(signature);
            sinceChange = played;
        }
        const bool isOverlayStuck =
            std::ranges::any_of(overlays, [&](const auto& overlay) { return played - overlay.second > kStuckSeconds; });
        if (played - sinceChange > kStuckSeconds || isOverlayStuck) return Unstick(visible);
        const bool isOverlayLong = std::ranges::any_of(
            overlays, [&](const auto& overlay) { return played - overlay.second > kSecondsBeforeHelp; });
        if (played - sinceChange > kSecondsBeforeHelp || isOverlayLong) LookForWayOut();
    }

    void WatchScreens(const std::vector<std::string>& visible) {
        const engine::Vec2 size = engine::Screen::Size();
        std::set<std::string> shownOverlays;
        for (const std::string& name : visible) {
            if (!IsScreen(name)) continue;
            if (IsOverlay(name)) {
                shownOverlays.insert(name);
                overlays.try_emplace(name, played);
            }
            if (screens.contains(name)) continue;
            const engine::Vec2 center = player->CenterOf(name);
            if (center.x < 0 || center.y < 0 || center.x > size.x || center.y > size.y) continue;
            screens.insert(name);
            Send("screen " + name);
        }
        std::erase_if(overlays, [&](const auto& overlay) { return !shownOverlays.contains(overlay.first); });
    }

    void LookForWayOut() {
        if (Chance(0.5)) return player->Back();
        TapSomething([](std::string_view name) {
            return Contains(name, {"Close", "close", "Back", "Home", "Ok", "OK", "Yes", "Continue", "Claim", "Retry"})
                       ? 1.0
                       : 0.0;
        });
    }

    void Unstick(const std::vector<std::string>& visible) {
        Add("stuck");
        const std::string picture =
            (fs::temp_directory_path() / fmt::format("soak-stuck-{}-{}.png", getpid(), ++stuckPictures)).string();
        Note(fmt::format("stuck {:.0f} s into the life, picture {}; visible: {}", played, picture,
                         fmt::join(visible, " ")));
        player->Picture(picture);
        matchesMeasured = 0;
        player->KillAndRestart(1);
        AfterRestart();
    }

    void CountMatch() {
        Add("matches");
        ++matchesMeasured;
        if (matchesMeasured == kMatchesBeforeBaseline) baselineMegabytes = ResidentMegabytes();
        if (matchesMeasured == kMatchesForGrowth)
            Send(fmt::format("memory {:.1f} {:.1f}", baselineMegabytes, ResidentMegabytes()));
    }

    void CheckRecords(std::string_view when) {
        if (!startReported) {
            Send(fmt::format("set rss_start_mb {:.1f}", ResidentMegabytes()));
            startReported = true;
        }
        isRecordDue = false;
        Add("record_checks");
        for (const std::string& fault : support::FindBadRecords(*player, GameFolder(), server.has_value())) {
            Add("bad_records");
            Note(fmt::format("bad record {}: {}", when, fault));
        }
    }

    static constexpr int kMatchesBeforeBaseline = 20;
    static constexpr int kMatchesForGrowth = 200;

    const LifeSetup& setup;
    const std::string portsFile;
    Ports ports;
    std::mt19937_64 random;
    std::optional<test::ChildProcess> server;
    std::optional<bench::FaultyLink> link;
    std::optional<Player> player;

    double played = 0;
    double reported = 0;
    bool isPaused = false;
    double nextRestart = 0;
    double nextCut = 0;
    double nextServerStop = 0;
    double nextPause = 0;
    std::optional<double> serverBackAt;

    support::MatchStatus status;
    bool isRecordDue = true;
    bool startReported = false;
    /// Matches since the life began, or since the last picture: nothing else here draws, so a picture paints every
    /// item of the screen once and the process keeps tens of megabytes of it, which a game on a screen holds from its
    /// first frames. The memory is measured over matches that no picture falls between.
    int matchesMeasured = 0;
    double baselineMegabytes = 0;
    std::string lastSignature;
    double sinceChange = 0;
    /// Each overlay on the screen, with the time it came up.
    std::map<std::string, double> overlays;
    std::set<std::string> screens;
    int stuckPictures = 0;
};

}  // namespace

void Live(const LifeSetup& setup) {
    Life(setup).Run();
}

double ResidentMegabytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace soak
