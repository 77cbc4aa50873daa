#pragma once

#include "app/ChosenServer.h"
#include "app/Options.h"
#include "engine/scene/World.h"
#include "game/services/house/HouseAdvertisements.h"
#include "game/services/house/TestStore.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/WindowKeyboard.h"
#include "platform/device/Catalogues.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/DesktopNotifications.h"
#include "platform/device/FilePreferences.h"
#include "platform/device/SoundMixer.h"
#include "platform/net/Network.h"
#include "platform/net/TelemetryFile.h"

namespace app {

/// One run of the game with everything that it stands on. Whoever owns it ticks its world.
class Application {
public:
    Application(const Options& options, const engine::Clock& clock, bool isOffscreen);
    ~Application();

    /// Tells the game that it ends, and sends what it saves.
    void Quit();

    const std::string profileFolder;
    ChosenServer server;
    platform::FilePreferences preferences{server.StateFolder()};
    platform::Catalogues catalogues{preferences};
    platform::DesktopDevice device;
    platform::SoundMixer sound;
    platform::TelemetryFile telemetry{profileFolder + "/telemetry.jsonl"};
    platform::Network network{server.Address(), server.StateFolder()};
    platform::DesktopNotifications notifications{server.StateFolder() + "/reminders.json"};
    platform::InstallPushMessages pushMessages{server.StateFolder() + "/push-token"};
    // No real store or advertisement network is linked in: the game's own stand-ins serve.
    game::services::TestStore store;
    game::services::HouseAdvertisements advertisements;
    platform::Canvas canvas;
    platform::WindowKeyboard keyboard{canvas.Window()};
    /// Last, so that the game is gone before anything that it uses.
    engine::World world;
};

}  // namespace app
