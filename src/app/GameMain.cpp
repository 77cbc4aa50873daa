#include <QGuiApplication>
#include <QIcon>
#include <random>

#include <fmt/format.h>

#include "app/Application.h"
#include "app/FrameLoop.h"
#include "base/Product.h"
#include "engine/math/Random.h"
#include "platform/device/SystemClock.h"
#include "platform/items/Sprites.h"

int main(int argc, char** argv) try {
    const app::Options options = app::ParseOptions(argc, argv);
    int qtArgc = 1;
    const QGuiApplication qt(qtArgc, argv);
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
