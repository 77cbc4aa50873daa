#pragma once

#include <QAbstractAnimation>
#include <QCoreApplication>

namespace platform {

/// Makes every QML animation run on the game's frames instead of the wall clock.
class ClipClock final : public QAnimationDriver {
public:
    ClipClock() {
        install();
        heartbeat.start();
        QCoreApplication::sendPostedEvents();
    }

    void Advance(double seconds) {
        // Animations started since the last frame announce themselves by a posted event.
        QCoreApplication::sendPostedEvents();
        time += seconds;
        advance();
    }

    qint64 elapsed() const override { return qRound64(time * 1000); }

private:
    /// While only pauses are running Qt stops the driver and sleeps on a real timer. An endless animation prevents
    /// that.
    class Heartbeat final : public QAbstractAnimation {
        int duration() const override { return -1; }
        void updateCurrentTime(int) override {}
    };

    Heartbeat heartbeat;
    double time = 0;
};

}  // namespace platform
