/*
 * Runs the game's frames from a single-shot timer, which each frame arms again for the next. A
 * signal only sets a flag, which the next tick of the timer reads. Minimising the window turns the
 * frames into a slow poll, and restoring it starts a frame at once.
 */
#include "app/FrameLoop.h"

#include <QGuiApplication>
#include <csignal>

#include "app/Application.h"

namespace app {
namespace {

using namespace std::chrono_literals;

// A paused game still wakes this often, to notice a signal or a wish to quit.
constexpr auto kPausedPollInterval = 200ms;

volatile std::sig_atomic_t isAskedToStop = 0;

}  // namespace

FrameLoop::FrameLoop(Application& application) : application(application) {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { isAskedToStop = 1; });
    QObject::connect(&application.canvas.Window(), &QWindow::windowStateChanged, &timer,
                     [this](Qt::WindowState state) { SetPaused(state == Qt::WindowMinimized); });
    QObject::connect(&timer, &QTimer::timeout, &timer, [this] { RunFrame(); });
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    timer.start(0);
}

void FrameLoop::RunFrame() {
    if (isAskedToStop || application.device.WantsToQuit()) return QGuiApplication::exit();
    if (application.world.IsPaused()) return timer.start(kPausedPollInterval);

    const auto now = Steady::now();
    application.world.Tick(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
    application.world.Draw();

    // Counted from when this frame was due, so small delays do not add up. After a long stall, now
    // wins and the missed frames are dropped.
    nextFrame = std::max(nextFrame + std::chrono::nanoseconds(1s) / application.device.TargetFrameRate(), now);
    timer.start(std::max(0ms, std::chrono::round<std::chrono::milliseconds>(nextFrame - Steady::now())));
}

void FrameLoop::SetPaused(bool paused) {
    if (paused == application.world.IsPaused()) return;
    application.world.SetPaused(paused);
    // The time away is no part of any frame.
    lastFrame = Steady::now();
    timer.start(0);
}

}  // namespace app
