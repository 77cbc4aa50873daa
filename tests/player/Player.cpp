/*
 * Plays the game inside the test's own process by queueing gestures on its canvas and reading its
 * tree of items. Game time passes in `Step`, in frames of a sixtieth of a second, and each gesture
 * takes such a frame, so the game has handled it before the next one comes. Items are looked up
 * afresh by name at every call, among the visible ones. The clock belongs to the player rather
 * than to the application, so it runs on when the game is stopped and started again.
 */
#include "player/Player.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>
#include <fstream>
#include <map>

#include <fmt/format.h>

#include "app/Application.h"
#include "base/Strings.h"
#include "engine/math/Random.h"
#include "platform/PendingWork.h"
#include "platform/device/SystemClock.h"

namespace support {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;
using Gesture = platform::Canvas::Gesture;
using Steady = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 60;

QPointF ToPoint(Vec2 point) {
    return {point.x, point.y};
}

// Visits a parent before its children and siblings in the order of `childItems`, which is the
// order that the "#" indices count in. A hidden item takes everything below it out of the walk.
// The starting item itself is not visited.
void VisitVisible(const QQuickItem& parent, const std::function<void(QQuickItem&)>& visit) {
    for (QQuickItem* child : parent.childItems()) {
        if (!child->isVisible()) continue;
        visit(*child);
        VisitVisible(*child, visit);
    }
}

// Without a running event loop, `processEvents` leaves objects given to `deleteLater` alive, so
// their deletion is asked for separately.
void ProcessEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The test clock runs ahead of the real one, and its uptime must not go back when another process takes over the data.
std::string UptimeFile(const app::Options& options) {
    return options.ProfileFolder() + "/test-uptime";
}

}  // namespace

void StartOffscreenQt() {
    if (QCoreApplication::instance()) return;
    // Qt reads these while the application object is constructed, so they have to be set before
    // that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_NO_GLIB", "1");
    // Qt keeps a reference to `argc` and uses `argv` for as long as the application object lives,
    // so neither may be a local that ends with this call.
    static int argc = 1;
    static char name[] = "tovenmark";
    static char* argv[] = {name, nullptr};
    // Qt does not survive being shut down among the destructors of statics, so this one stays.
    [[maybe_unused]] static const auto* volatile qt = new QGuiApplication(argc, argv);
    platform::Canvas::ChooseBackend(true);
}

// The order matters: the data folder has to be known before the uptime is read from it, the clock
// has to exist before the application that gets a reference to it, and the seed is set before the
// game's first frame.
Player::Player(PlayerOptions initial) : options(std::move(initial)) {
    StartOffscreenQt();
    if (options.game.dataDir.empty()) {
        temporaryData = std::make_unique<QTemporaryDir>();
        options.game.dataDir = temporaryData->path().toStdString();
    }
    // If there is no file yet, the number stays as it is and the clock starts at 1,001,000 ms.
    // With 5,000,000 on file it starts at 5,001,000, past the uptime that was saved.
    std::int64_t uptime = 1'000'000;
    std::ifstream(UptimeFile(options.game)) >> uptime;
    clock =
        std::make_unique<engine::ManualClock>(std::chrono::milliseconds(uptime) + 1s, platform::SystemClock().Now());
    engine::Random::Seed(options.seed);
    Start();
}

Player::~Player() {
    application->Quit();
    Stop();
}

void Player::Start() {
    application = std::make_unique<app::Application>(options.game, *clock, !options.drawsFrames);
    if (options.drawsFrames) application->canvas.Window().show();
    // The language is handed over once. `exchange` leaves it empty, so a restart does not set it
    // again over what the player may have chosen since.
    if (!options.language.empty()) application->catalogues.SetLanguage(std::exchange(options.language, {}));
    Step();
}

void Player::Stop() {
    application.reset();
    // Deletions that the old application left pending are carried out here, before another one is
    // built.
    ProcessEvents();
}

void Player::Restart(double secondsAway) {
    application->Quit();
    KillAndRestart(secondsAway);
}

void Player::KillAndRestart(double secondsAway) {
    Stop();
    // The clock moves while no game exists, so the time away reaches the next game as one jump and
    // not as frames.
    clock->Advance(secondsAway);
    Start();
}

// Outstanding work is settled before the clock moves, so slow answers cost real time but no game
// time. The duration given to `onFrame` covers the tick and the drawing, not that wait.
void Player::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        AwaitAnswers();
        clock->Advance(kFrameSeconds);
        const auto start = Steady::now();
        application->world.Tick(kFrameSeconds);
        if (options.drawsFrames) DrawFrame();
        if (onFrame) onFrame(Steady::now() - start);
        if (application->device.WantsToQuit()) application->world.Quit();
    }
}

void Player::DrawFrame() {
    application->world.Draw();
    QEvent update(QEvent::UpdateRequest);
    // `sendEvent` delivers the request before it returns, so the window handles it within this
    // frame instead of at some later turn of the event loop.
    QCoreApplication::sendEvent(&application->canvas.Window(), &update);
}

void Player::AwaitAnswers() {
    // The earliest moment for the next frame. At speed 2 it is 1/120 s after the last events; at
    // speed 0 it is the time of the last events itself, which never holds a frame back.
    const auto due = lastEvents + std::chrono::duration<double>(options.speed > 0 ? kFrameSeconds / options.speed : 0);
    const auto mustWait = [&] { return platform::PendingWork::Any() || Steady::now() < due; };
    // Polling the sockets costs more than a quiet frame does.
    if (!mustWait() && options.speed == 0 && Steady::now() - lastEvents < 1ms) return;
    // Events are processed at least once, and again on each turn because pending work may need
    // them in order to finish. The short sleep keeps the loop from taking a whole core.
    for (ProcessEvents(); mustWait(); ProcessEvents()) QThread::usleep(50);
    lastEvents = Steady::now();
}

void Player::Wait(double seconds) {
    // Half a second is 30 frames. Rounding matters because a quotient that falls just below a
    // whole number would otherwise lose a frame.
    Step(static_cast<int>(std::lround(seconds / kFrameSeconds)));
    // A temporary folder is not handed on to another process, so its uptime needs no record.
    if (!temporaryData) std::ofstream(UptimeFile(options.game)) << clock->Uptime().count();
}

void Player::WaitUntil(const std::function<bool()>& condition, std::string_view what, double limitSeconds) {
    // The condition is tested before each step, so one that holds already takes no frame. `waited`
    // counts game time, not real time.
    for (double waited = 0; !condition(); waited += kFrameSeconds) {
        if (waited >= limitSeconds)
            throw std::runtime_error(
                fmt::format("gave up waiting for {}; visible: {}", what, fmt::join(Visible(), " ")));
        Step();
    }
}

void Player::Until(std::string_view name, double limitSeconds) {
    WaitUntil([&] { return Sees(name); }, name, limitSeconds);
}

void Player::UntilGone(std::string_view name, double limitSeconds) {
    WaitUntil([&] { return !Sees(name); }, fmt::format("{} to go", name), limitSeconds);
}

void Player::Tap(std::string_view name) {
    TapAt(CenterOf(name));
}

void Player::TapWhenReady(std::string_view name, double limitSeconds) {
    // Like anyone, this player lets a moving button come to rest first.
    std::optional<Vec2> lastCenter;
    // Ready means reachable in two checks in a row, one frame apart, with the centre less than 4
    // apart: a move from 100 to 103 passes, one from 100 to 110 does not. The first check always
    // fails for lack of an earlier centre, and a check that finds the item covered or gone starts
    // the comparison over.
    const auto isReady = [&] {
        const auto center = CanTap(name) ? std::optional(CenterOf(name)) : std::nullopt;
        const auto before = std::exchange(lastCenter, center);
        return center && before && engine::Distance(*center, *before) < 4;
    };
    WaitUntil(isReady, fmt::format("{} to take a tap", name), limitSeconds);
    Tap(name);
}

void Player::TapAt(Vec2 point) {
    Press(point);
    Release();
}

void Player::Drag(Vec2 from, Vec2 to, double seconds) {
    // The count is cut to whole frames, so 0.21 s gives 12 moves. At least one is made, which
    // avoids a division by zero and makes even the shortest drag end at `to`. The press and the
    // release take a frame each on top.
    const int frames = std::max(1, static_cast<int>(seconds / kFrameSeconds));
    Press(from);
    for (int i = 1; i <= frames; ++i) MoveTo(engine::Lerp(from, to, float(i) / float(frames)));
    Release();
}

void Player::Press(Vec2 point) {
    // `finger` remembers the latest point, because `Release` takes none and lifts the finger where
    // it last was.
    application->canvas.Queue(Gesture::Press, ToPoint(finger = point));
    Step();
}

void Player::MoveTo(Vec2 point) {
    application->canvas.Queue(Gesture::Move, ToPoint(finger = point));
    Step();
}

void Player::Release() {
    application->canvas.Queue(Gesture::Release, ToPoint(finger));
    Step();
}

void Player::Type(std::string_view text) {
    if (!application->canvas.Type(QString::fromStdString(std::string(text))))
        throw std::runtime_error("no input field has the focus");
    Step();
}

void Player::Back() {
    application->canvas.Queue(Gesture::Back);
    Step();
}

void Player::Idle() {
    ProcessEvents();
}

void Player::Pause() {
    application->world.SetPaused(true);
}

void Player::Resume() {
    application->world.SetPaused(false);
}

// Resolves a path step by step, starting from the canvas root. Each step gathers the visible items
// of that name at any depth below what the step before found. For "list/row#1/button" that is
// every list, then the second row among all of them together, then the buttons in that row.
QQuickItem* Player::TryFind(std::string_view name) const {
    std::vector<QQuickItem*> found{&application->canvas.Root()};
    for (const std::string& step : base::Split(name, '/')) {
        const auto nameAndIndex = base::Split(step, '#');
        const QString wanted = QString::fromStdString(nameAndIndex[0]);
        for (const QQuickItem* parent : std::exchange(found, {})) {
            VisitVisible(*parent, [&](QQuickItem& item) {
                if (item.objectName() == wanted) found.push_back(&item);
            });
        }
        if (nameAndIndex.size() == 1) continue;
        // An index that is not a number becomes `found.size()`, which is out of range like any
        // index too large, and so nothing is found.
        const size_t index = base::ParseNumber<size_t>(nameAndIndex[1]).value_or(found.size());
        found = index < found.size() ? std::vector{found[index]} : std::vector<QQuickItem*>();
    }
    if (found.size() <= 1) return found.empty() ? nullptr : found.front();
    // Of several alike, the one meant is the one that a finger could reach.
    const auto reachable = std::ranges::find_if(found, [this](QQuickItem* item) { return IsReachable(*item); });
    // If none can be reached, the first one stands for them, so a covered item still counts as
    // seen.
    return reachable == found.end() ? found.front() : *reachable;
}

QQuickItem& Player::Find(std::string_view name) const {
    if (QQuickItem* item = TryFind(name)) return *item;
    throw std::runtime_error(fmt::format("{} is not visible", name));
}

// Asks the canvas what lies at the item's centre. A hit on something inside the item counts too,
// such as a label on a button, but whatever was hit must itself be interactable. An item whose
// centre lies off the canvas is out of reach, even if part of it shows.
bool Player::IsReachable(QQuickItem& item) const {
    const QQuickItem& root = application->canvas.Root();
    const QPointF center = item.mapToItem(&root, item.boundingRect().center());
    const QQuickItem* hit = root.contains(center) ? application->canvas.ItemAt(center) : nullptr;
    return hit && (hit == &item || item.isAncestorOf(hit)) && hit->property("interactable").toBool();
}

bool Player::Sees(std::string_view name) const {
    return TryFind(name) != nullptr;
}

bool Player::CanTap(std::string_view name) const {
    QQuickItem* item = TryFind(name);
    return item && IsReachable(*item);
}

std::string Player::TextOf(std::string_view name) const {
    return Find(name).property("text").toString().toStdString();
}

bool Player::Reads(std::string_view text) const {
    const QString wanted = QString::fromStdString(std::string(text));
    bool isShown = false;
    VisitVisible(application->canvas.Root(),
                 [&](QQuickItem& item) { isShown = isShown || item.property("text").toString().contains(wanted); });
    return isShown;
}

Vec2 Player::CenterOf(std::string_view name) const {
    const QQuickItem& item = Find(name);
    const QPointF center = item.mapToItem(&application->canvas.Root(), item.boundingRect().center());
    return {center.x(), center.y()};
}

engine::Rect Player::PlaceOf(std::string_view name) const {
    const QQuickItem& item = Find(name);
    const QRectF place = item.mapRectToItem(&application->canvas.Root(), item.boundingRect());
    return {{place.x(), place.y()}, {place.width(), place.height()}};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    const Vec2 aEnd = a.origin + a.size;
    const Vec2 bEnd = b.origin + b.size;
    // The comparisons are strict: spans of 0 to 10 and 10 to 20 only touch, since 10 < 10 is
    // false.
    return a.origin.x < bEnd.x && b.origin.x < aEnd.x && a.origin.y < bEnd.y && b.origin.y < aEnd.y;
}

std::vector<std::string> Player::Visible() const {
    std::vector<std::string> names;
    VisitVisible(application->canvas.Root(), [&](QQuickItem& item) {
        if (!item.objectName().isEmpty()) names.push_back(item.objectName().toStdString());
    });
    return names;
}

std::vector<std::string> Player::Reachable() const {
    std::vector<std::string> names;
    std::map<QString, int> seen;
    VisitVisible(application->canvas.Root(), [&](QQuickItem& item) {
        if (item.objectName().isEmpty()) return;
        // Counted before the check, so that unreachable items use up an index as they do in
        // `TryFind`. If the first of three rows is covered, the result holds "row#1" and "row#2".
        const int index = seen[item.objectName()]++;
        if (item.property("interactable").toBool() && IsReachable(item))
            names.push_back(fmt::format("{}#{}", item.objectName().toStdString(), index));
    });
    return names;
}

void Player::Picture(const std::string& file) {
    // Draws the world as it stands, without a step, so taking a picture does not move the clock.
    application->world.Draw();
    if (!application->canvas.Grab().save(QString::fromStdString(file)))
        throw std::runtime_error("cannot write " + file);
}

Vec2 Player::FromCanvas(Vec2 position) {
    // On a screen 1920 high, a y of 1500 counted from the bottom becomes 420 from the top.
    return {position.x, engine::Screen::Size().y - position.y};
}

}  // namespace support
