#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/Time.h"
#include "engine/math/Math.h"
#include "support/FaultWatch.h"

class QQuickItem;
class QTemporaryDir;

namespace app {
class Application;
}

namespace support {

struct PlayerOptions {
    /// Without a data folder the player gets a temporary one.
    app::Options game;
    std::uint64_t seed = 1;
    std::string language;
    /// The most game seconds per real second, for playing against other processes; 0 is as fast as it goes.
    double speed = 0;
    /// Draws every frame into a window, as the executable does.
    bool drawsFrames = false;
};

/// Someone playing the real game, off the screen and on the test clock. There is one at a time in a process.
///
/// A name is an item's objectName; "a/b" is b inside a, and "b#2" the third visible b. Points are canvas points from
/// the top left. Whatever cannot be done throws, which fails the test.
class Player {
public:
    explicit Player(PlayerOptions options = {});
    ~Player();

    void Step(int frames = 1);
    void Wait(double seconds);
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, double limitSeconds = 30);
    /// Waits until the item is visible, or no longer is.
    void Until(std::string_view name, double limitSeconds = 30);
    void UntilGone(std::string_view name, double limitSeconds = 30);

    /// Touches the item's centre, whatever may cover it.
    void Tap(std::string_view name);
    /// Waits until a tap would reach the item, then taps.
    void TapWhenReady(std::string_view name, double limitSeconds = 30);
    void TapAt(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.2);
    void Press(engine::Vec2 point);
    void MoveTo(engine::Vec2 point);
    void Release();
    void Type(std::string_view text);
    void Back();

    /// Keeps the connections alive for a moment, without moving the clock.
    void Idle();
    void Pause();
    void Resume();
    /// Quits the game and starts it again on the same data.
    void Restart(double secondsAway = 1);
    /// The same, but the game gets no word that it ends.
    void KillAndRestart(double secondsAway = 1);

    bool Sees(std::string_view name) const;
    bool CanTap(std::string_view name) const;
    std::string TextOf(std::string_view name) const;
    /// Whether a visible label contains the text.
    bool Reads(std::string_view text) const;
    engine::Vec2 CenterOf(std::string_view name) const;
    /// The item's box on the canvas, as drawn: moved, scaled and turned. Its origin is the top left.
    engine::Rect PlaceOf(std::string_view name) const;
    /// The names of the visible items.
    std::vector<std::string> Visible() const;
    /// Those of the visible items that a tap would reach, each as "NAME#INDEX" with its index among the visible items
    /// of that name, as `Tap` takes it.
    std::vector<std::string> Reachable() const;
    void Picture(const std::string& file);

    /// A game position on the canvas, where y is up, as a point to touch.
    static engine::Vec2 FromCanvas(engine::Vec2 position);

    app::Application& App() const { return *application; }

    FaultWatch faults;
    /// Hears how long the work of each frame took.
    std::function<void(std::chrono::steady_clock::duration)> onFrame;

private:
    void Start();
    void Stop();
    void AwaitAnswers();
    void DrawFrame();
    QQuickItem* TryFind(std::string_view name) const;
    QQuickItem& Find(std::string_view name) const;
    bool IsReachable(QQuickItem& item) const;

    PlayerOptions options;
    std::unique_ptr<QTemporaryDir> temporaryData;
    std::unique_ptr<engine::ManualClock> clock;
    std::unique_ptr<app::Application> application;
    std::chrono::steady_clock::time_point lastEvents;
    engine::Vec2 finger{0};
};

/// Whether the rectangles share more than an edge.
bool Overlap(const engine::Rect& a, const engine::Rect& b);

/// Qt's application object for programs that show nothing. It lasts until the process ends.
void StartOffscreenQt();

}  // namespace support
