#pragma once

#include <QTimer>
#include <chrono>

namespace app {

class Application;

/// Drives an application's frames in real time, and pauses it while its window is minimised.
class FrameLoop {
public:
    explicit FrameLoop(Application& application);

private:
    using Steady = std::chrono::steady_clock;

    void RunFrame();
    void SetPaused(bool paused);

    Application& application;
    QTimer timer;
    Steady::time_point lastFrame = Steady::now();
    Steady::time_point nextFrame = lastFrame;
};

}  // namespace app
