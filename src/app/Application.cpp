#include "app/Application.h"

#include "game/Game.h"

namespace app {

// Members are built in the header's order, not this list's, so the preferences and the network can
// already ask the server for its state folder.
Application::Application(const Options& options, const engine::Clock& clock, bool isOffscreen)
    : profileFolder(options.ProfileFolder()),
      server(options.server, profileFolder),
      device({.dataFolder = profileFolder, .isDeveloperMode = options.isDeveloper, .isOffscreen = isOffscreen}),
      canvas({options.width, options.height}, isOffscreen),
      world(clock, &canvas) {
    world.Provide<engine::Preferences>(preferences);
    world.Provide<engine::Localization>(catalogues);
    world.Provide<engine::Device>(device);
    world.Provide<engine::Keyboard>(keyboard);
    world.Provide<engine::Audio>(sound);
    world.Provide<engine::Telemetry>(telemetry);
    world.Provide<engine::Notifications>(notifications);
    world.Provide<engine::PushMessages>(pushMessages);
    world.Provide<engine::Store>(store);
    world.Provide<engine::Advertisements>(advertisements);
    network.ProvideTo(world);
    const auto fails = [&](std::string_view standIn) {
        return std::ranges::count(options.failingStandIns, standIn) > 0;
    };
    // With --fail payments the store starts but declines; with --fail store it does not start.
    store.faults = {.failsToStart = fails("store"), .isDeclined = fails("payments")};
    advertisements.hasFill = !fails("ads");
    game::Launch(server.KeptProgress(), server.Address().IsExposed());
}

Application::~Application() = default;

void Application::Quit() {
    world.Quit();
    network.Finish();
}

}  // namespace app
