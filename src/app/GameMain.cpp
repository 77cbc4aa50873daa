#include <QGuiApplication>
#include <QIcon>
#include <cstdlib>
#include <random>
#include <string>

#include <fmt/format.h>

#include "app/Application.h"
#include "app/FrameLoop.h"
#include "base/Product.h"
#include "engine/math/Random.h"
#include "platform/device/SystemClock.h"
#include "platform/items/Sprites.h"

namespace {

/// Without one, Qt's own words end in "Reinstalling the application may fix this problem". A platform that is chosen
/// by name, such as offscreen, needs none.
bool HasADisplay() {
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

/// Where Qt looked for the display: the variable that names it, or nothing where none is set and QT_QPA_PLATFORM
/// chose a platform that needs one.
std::string WhereTheDisplayWasSought() {
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(variable)) {
            return fmt::format(" at {}={}, which may have closed or be out of reach", variable,
                               qEnvironmentVariable(variable).toStdString());
        }
    }
    return "";
}

QtMessageHandler qtMessages = nullptr;

/// A display that is named but cannot be reached (one that has gone, or an ssh login without -X that kept the
/// variable) also ends in Qt's "Reinstalling the application may fix this problem".
void TellADisplayThatCannotBeOpened(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg && message.contains("platform plugin")) {
        fmt::print(stderr,
                   "Tovenmark cannot start: no display was found{}. Start it from a desktop session, or with ssh -X.\n",
                   WhereTheDisplayWasSought());
        std::_Exit(1);
    }
    qtMessages(type, context, message);
}

}  // namespace

int main(int argc, char** argv) try {
    const app::Options options = app::ParseOptions(argc, argv);
    if (!HasADisplay()) {
        fmt::print(stderr,
                   "Tovenmark cannot start: no display was found, as neither DISPLAY nor WAYLAND_DISPLAY is set. Start "
                   "it from a desktop session, or with ssh -X.\n");
        return 1;
    }
    int qtArgc = 1;
    qtMessages = qInstallMessageHandler(TellADisplayThatCannotBeOpened);
    const QGuiApplication qt(qtArgc, argv);
    qInstallMessageHandler(qtMessages);
    QGuiApplication::setApplicationName(base::kProductName.data());
    platform::Canvas::ChooseBackend(false);
    engine::Random::Seed(std::random_device()());

    const platform::SystemClock clock;
    app::Application application(options, clock, false);
    const app::FrameLoop loop(application);
    application.canvas.Window().setIcon(
        QPixmap::fromImage(platform::SpriteTexture("pieces/striker-0", {64, 64})->Image()));
    application.canvas.Window().show();
    QGuiApplication::exec();
    application.Quit();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "Tovenmark cannot start: {}\n", error.what());
    return 1;
}
