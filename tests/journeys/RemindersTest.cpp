/*
 * Sends the game to the background and back and compares the reminders scheduled in between with
 * the expected channels and delays. The fixture first reaches the settled home screen as a guest.
 * AwayAndBack then keeps the list seen during the pause in scheduledWhileAway, while Scheduled
 * reads the list as it stands now.
 */
#include <gmock/gmock.h>

#include "app/Application.h"
#include "game/economy/chests/Chest.h"
#include "game/economy/chests/ChestManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/services/notifications/LocalNotificationManager.h"
#include "player/Player.h"

namespace game::services {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class Reminders : public testing::Test {
protected:
    Reminders() {
        player.TapWhenReady("buttonGuest");
        player.Until("HomeView");
        player.UntilGone("LoadingPercentage");
        player.Wait(1.2);
    }

    /// Each reminder's channel, with the seconds from now until it is shown.
    std::vector<std::pair<std::string, std::int64_t>> Scheduled() const {
        std::vector<std::pair<std::string, std::int64_t>> found;
        for (const auto& reminder : player.App().notifications.Scheduled()) {
            found.emplace_back(reminder.launchData, (reminder.fireTime - Time::LocalNow()).count());
        }
        return found;
    }

    // The list must be read between the two calls, because the return cancels the reminders.
    // Another trip overwrites scheduledWhileAway.
    void AwayAndBack() {
        player.Pause();
        scheduledWhileAway = Scheduled();
        player.Resume();
    }

    static void MakeAChestReady() {
        for (int i = 0; i < 4; ++i) economy::InventoryManager::Instance->AddKey({core::KeyType::BRONZE, 0});
        // The refresh comes after the keys, so that the chests take the four new ones into
        // account.
        for (const auto& chest : economy::ChestManager::Instance->chests) chest->UpdateStats();
    }

    support::Player player;
    std::vector<std::pair<std::string, std::int64_t>> scheduledWhileAway;
};

TEST_F(Reminders, AreScheduledInTheBackgroundAndCancelledOnReturn) {
    AwayAndBack();
    EXPECT_THAT(scheduledWhileAway, ElementsAre(std::pair{"Free_Coins", 300}, std::pair{"Free_Gems", 305}));
    EXPECT_THAT(Scheduled(), IsEmpty());
}

TEST_F(Reminders, RemindOfAReadyChestOnlyOnceInFourHours) {
    MakeAChestReady();
    AwayAndBack();
    EXPECT_THAT(scheduledWhileAway,
                ElementsAre(std::pair{"Chest", 10}, std::pair{"Free_Coins", 300}, std::pair{"Free_Gems", 305}));
    // This trip follows within seconds, well inside the four hours, so the chest is left out and
    // the two free rewards remain.
    AwayAndBack();
    EXPECT_EQ(scheduledWhileAway.size(), 2);
}

TEST_F(Reminders, WaitWhileAnAdvertisementCoversTheGame) {
    LocalNotificationManager::AllowReminders(false);
    AwayAndBack();
    EXPECT_THAT(scheduledWhileAway, IsEmpty());
    // The same trip schedules again once reminders are allowed, which shows that the empty list
    // came from the switch.
    LocalNotificationManager::AllowReminders(true);
    AwayAndBack();
    EXPECT_EQ(scheduledWhileAway.size(), 2);
}

}  // namespace
}  // namespace game::services
