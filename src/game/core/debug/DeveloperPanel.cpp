/*
 * Assembles the developer sheet: the constructor attaches the debug components to named objects of
 * the layout, then wires the buttons that open, close, export and max out. The sheet and the price
 * sheet inside the layout are shown and hidden through widgets that the handlers hold by value, so
 * nothing has to be looked up again at a click.
 */
#include "game/core/debug/DeveloperPanel.h"

#include <filesystem>
#include <fstream>

#include "engine/services/Device.h"
#include "game/core/Utility.h"
#include "game/core/configuration/ServerData.h"
#include "game/core/debug/CallEventOnKeyPress.h"
#include "game/core/debug/TempPlayerData.h"
#include "game/core/debug/TempPlayerRank.h"
#include "game/core/debug/TempSetPlayerData.h"
#include "game/core/debug/UpgradePricePanel.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/services/ads/TestAds.h"

namespace game::core {
namespace {

/// Writes the built-in configuration as the game understands it, with every default filled in.
void GetJsonData() {
    // The folder has to exist first, because an output stream creates a file but not its
    // directories.
    const std::string folder = Service<Device>().DataFolder() + "/Assets";
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so the file is closed at the end of the statement, and each
    // export replaces the last.
    std::ofstream(folder + "/test.txt") << base::ToJson(Utility::LoadSettings<ServerData>("configuration"));
}

}  // namespace

DeveloperPanel::DeveloperPanel(GameObject& object) : Component(object) {
    Find("rankFigures").Add<TempPlayerData>();
    Find("rankRow").Add<TempPlayerRank>();
    Find("statistics").Add<TempSetPlayerData>();
    Find("testAds").Add<services::TestAds>();
    Find("upgradePriceSheet").Add<UpgradePricePanel>();

    // One action serves both buttons and the key; it asks the sheet for its present state, so the
    // three cannot get out of step.
    const Action toggle = [sheet = Widget(Find("developerSheet"))] { sheet.SetActive(!sheet.IsActive()); };
    Button(Find("buttonDeveloper")).OnClick(this, toggle);
    Button(Find("buttonCloseDeveloper")).OnClick(this, toggle);
    // `useHold` stays false, so holding F1 down toggles the sheet once and not in every frame.
    object.Add<CallEventOnKeyPress>(std::vector<EventPack>{{toggle, KeyCode::F1}});

    const Widget prices(Find("upgradePriceSheet"));
    Button(Find("buttonUpgradePrice")).OnClick(this, [prices] { prices.SetActive(true); });
    Button(Find("buttonCloseUpgradePrice")).OnClick(this, [prices] { prices.SetActive(false); });

    Button(Find("buttonMaxOut")).OnClick(this, [] { economy::InventoryManager::Instance->MaxOutInventory(); });
    Button(Find("buttonExport")).OnClick(this, GetJsonData);
}

}  // namespace game::core
