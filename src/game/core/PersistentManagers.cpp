/*
 * Fills a root object with the managers, each on a child of its own, grouped from data and device
 * fronts through outside services, economy and matches to the shared views and the login. The
 * function has the form that DDOL takes as its populate argument, and DDOL switches children on
 * from first to last. Under such a root the order of the calls is therefore the order in which the
 * managers start, and a manager must stand below those it needs at its start.
 */
#include "game/core/PersistentManagers.h"

#include "game/ai/behaviour/BotAssigner.h"
#include "game/ai/matches/FakeBotManager.h"
#include "game/ai/matches/RankCalculator.h"
#include "game/board/assist/AimAssistManager.h"
#include "game/challenge/luckyshot/SkillShotManager.h"
#include "game/core/AssetManager.h"
#include "game/core/SoundManager.h"
#include "game/core/Utility.h"
#include "game/core/configuration/RoomManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/debug/ExceptionHandler.h"
#include "game/core/login/ConnectionChecker.h"
#include "game/core/login/UserHandler.h"
#include "game/core/match/GameManager.h"
#include "game/core/match/PlayerManager.h"
#include "game/core/text/LocalizationManager.h"
#include "game/core/views/CommonUIManager.h"
#include "game/core/views/PopupManager.h"
#include "game/economy/catalogue/StrikerAndPucksManager.h"
#include "game/economy/chests/ChestManager.h"
#include "game/economy/free/FreeRewardManager.h"
#include "game/economy/inventory/InventoryDataConverter.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/offers/LimitedTimeOfferManager.h"
#include "game/economy/premium/PremiumChestManager.h"
#include "game/friends/FacebookManager.h"
#include "game/friends/SocketManager.h"
#include "game/online/room/NetworkManager.h"
#include "game/services/ads/AdManager.h"
#include "game/services/backend/APIManager.h"
#include "game/services/backend/VavaduZozududManager.h"
#include "game/services/notifications/LocalNotificationManager.h"
#include "game/services/notifications/NotificationManager.h"
#include "game/services/store/IAPManager.h"
#include "game/services/telemetry/AppsFlyerManager.h"
#include "game/services/telemetry/FlurryManager.h"

namespace game::core {
namespace {

// The fold over the comma runs from left to right, so Add<A, B> creates A's child before B's. The
// order of the template arguments counts as much as the order of the calls.
template <class... Managers>
void Add(GameObject& root) {
    (root.CreateChild({}, false).Add<Managers>(), ...);
}

}  // namespace

void AddPersistentManagers(GameObject& root) {
    // Stands first so that it is switched on before the managers below it. In developer mode this
    // child moves the others up by one index, so a manager can't be found by a fixed child number.
    if (Utility::IsDeveloperMode()) Add<ExceptionHandler>(root);

    // Data and the fronts to the device.
    Add<DataManager>(root);
    Add<AssetManager, SoundManager, LocalizationManager>(root);

    // Outside services.
    Add<services::VavaduZozududManager>(root);
    Add<services::APIManager>(root);
    Add<services::FlurryManager>(root);
    Add<services::AppsFlyerManager>(root);
    Add<services::LocalNotificationManager, services::NotificationManager>(root);
    Add<services::IAPManager>(root);
    Add<services::AdManager>(root);
    Add<friends::FacebookManager, friends::SocketManager>(root);

    // Items and economy.
    Add<economy::StrikerAndPucksManager, economy::InventoryManager, economy::InventoryDataConverter>(root);
    Add<economy::ChestManager>(root);
    Add<economy::PremiumChestManager, economy::FreeRewardManager, economy::LimitedTimeOfferManager>(root);
    Add<RoomManager>(root);

    // Matches.
    Add<GameManager>(root);
    Add<PlayerManager>(root);
    Add<board::AimAssistManager>(root);
    Add<ai::RankCalculator, ai::FakeBotManager, ai::BotAssigner>(root);
    Add<online::NetworkManager>(root);
    Add<challenge::SkillShotManager>(root);

    // Shared views.
    Add<CommonUIManager>(root);
    Add<PopupManager>(root);

    // The login, which uses all of the above.
    Add<ConnectionChecker, UserHandler>(root);
}

}  // namespace game::core
