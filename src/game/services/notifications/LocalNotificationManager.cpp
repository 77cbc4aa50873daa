/*
 * Plans the device notifications that call the player back: free coins, free gems and a chest to
 * open. Start registers the channels, logs the reminder that launched the game, if one did, and
 * clears what the last run left. Each pause or quit then cancels the old set and schedules a new
 * one from the cool-downs as they stand, and a return to the game cancels it again. isFromPause
 * links the pause to the return, so that the return cancels only after a pause that scheduled.
 */
#include "game/services/notifications/LocalNotificationManager.h"

#include "engine/services/Notifications.h"
#include "game/core/Utility.h"
#include "game/core/data/DataManager.h"
#include "game/economy/chests/ChestManager.h"
#include "game/economy/free/FreeRewardManager.h"
#include "game/services/telemetry/FlurryManager.h"

namespace game::services {
namespace {

using engine::Notifications;

struct Reminder {
    const char* id;
    const char* name;
    const char* description;
    const char* title;
    const char* text;
};

// The channels and their reminders. The first has no reminder of the game's own.
constexpr Reminder kOther{"Other_Notification", "Other Notification", "Other Notification", "", ""};
constexpr Reminder kFreeCoins{"Free_Coins", "Free Coins", "When free coins are available", "Free Coins!",
                              "Collect your free Coins now!"};
constexpr Reminder kFreeGems{"Free_Gems", "Free Gems", "When free gems are available", "Free Gems!",
                             "It's time to collect your free gems. Don't miss out!"};
constexpr Reminder kChest{"Chest", "Chest", "When chest is available to open.", "Oops!",
                          "You forget to start opening a chest."};

constexpr const char* kSmallIcon = "ic_launcher_push";
// All delays here are in seconds. With no cool-down running, coins come after 300 and gems after
// 305, so the two do not arrive together.
constexpr std::int64_t kShortestFreeRewardDelay = 300;
constexpr std::int64_t kFreeGemsDelayAfterFreeCoins = 305;
constexpr std::int64_t kChestReminderDelay = 10;
// Four hours, as 14400 seconds, to match the seconds of the stored mark.
constexpr std::int64_t kChestReminderSpacing = 240 * 60;

// The reminder's id serves as channel id and launch data at once, so it must be one of the
// channels that Start registers.
int Schedule(const Reminder& reminder, std::int64_t seconds) {
    return LocalNotificationManager::SendNotification(reminder.title, reminder.text, reminder.id, seconds, true);
}

/// Of a cool-down of `minutes` that began at `start` on the server clock; 0 when none runs.
std::int64_t SecondsLeft(const std::string& start, int minutes) {
    const std::optional<DateTime> began = ParseDate(start);
    if (!began) return 0;
    // Negative once the cool-down is over: 5 minutes begun 400 seconds ago give -100.
    // SendAllNotifications lifts such values to its minimum delays.
    return (*began + std::chrono::minutes(minutes) - core::DataManager::Instance->serverDateTime).count();
}

/// Whether the chest reminder may come again: a missing or unreadable mark counts as long ago.
bool IsChestReminderDue(const std::string& lastMark) {
    const std::optional<std::int64_t> last = base::ParseNumber<std::int64_t>(lastMark);
    // Due from the moment the four hours are full: a mark of 1000 blocks at 15399, where the sum
    // is 1, and lets through at 15400, where it is 0.
    return !last || *last + kChestReminderSpacing - core::Utility::GetCurrentSystemTickTime() < 1;
}

}  // namespace

int LocalNotificationManager::SendNotification(std::string titleText, std::string bodyText,
                                               const std::string& channelId, std::int64_t notificationTimeInSeconds,
                                               bool isAutoCancelEnable) {
    // The channel id travels as launch data, which Start reads to log which kind of reminder
    // brought the player in.
    return Service<Notifications>().Schedule(
        {.title = std::move(titleText),
         .text = std::move(bodyText),
         .smallIcon = kSmallIcon,
         .fireTime = Time::LocalNow() + std::chrono::seconds(notificationTimeInSeconds),
         .shouldAutoCancel = isAutoCancelEnable,
         .launchData = channelId},
        channelId);
}

void LocalNotificationManager::CancelAllNotification() {
    Service<Notifications>().CancelAll();
}

void LocalNotificationManager::Start() {
    Notifications& notifications = Service<Notifications>();
    for (const Reminder& channel : {kOther, kFreeCoins, kFreeGems, kChest}) {
        notifications.RegisterChannel({.id = channel.id, .name = channel.name, .description = channel.description});
    }
    if (const std::optional<std::string> launchData = notifications.TakeLaunchData()) {
        FlurryManager::LogEvent("Local_Notification", {{"notification_type", *launchData}});
    }
    CancelAllNotification();
}

void LocalNotificationManager::OnApplicationPause(bool pause) {
    isPaused = pause;
    if (!isPaused) {
        // Back in the game, where every reminder would only be in the way.
        if (isSetNotification && isFromPause) {
            CancelAllNotification();
            isFromPause = false;
        }
        return;
    }
    if (!isSetNotification) return;
    isFromPause = true;
    // Cancelling first keeps a second pause from adding another set to the one already waiting.
    CancelAllNotification();
    SendAllNotifications();
}

// Does not look at isSetNotification, unlike a pause: leaving by the dialog schedules in any case.
void LocalNotificationManager::ApplicationQuit() {
    CancelAllNotification();
    SendAllNotifications();
}

void LocalNotificationManager::SendAllNotifications() {
    if (!core::DataManager::Instance) return;
    // A player who has not signed in gets no reminders.
    if (core::DataManager::Instance->playerData.loginType == core::LoginType::NONE) return;

    const economy::FreeRewardManager* rewards = economy::FreeRewardManager::Instance;
    const std::int64_t freeCoinsLeft =
        rewards ? SecondsLeft(rewards->freeCoinsTapTime, rewards->freeRewardData.freeCoinsCycleResetTime) : 0;
    const std::int64_t freeGemsLeft =
        rewards ? SecondsLeft(rewards->overAllTapTime, rewards->freeRewardData.adRewardCycleResetTime) : 0;
    Schedule(kFreeCoins, std::max(freeCoinsLeft, kShortestFreeRewardDelay));
    // With 200 seconds left, coins come at 300 and gems at 305; with 301 left, both use 301 as it
    // is. Without a reward manager both count as 0 left.
    Schedule(kFreeGems, freeGemsLeft <= kShortestFreeRewardDelay ? kFreeGemsDelayAfterFreeCoins : freeGemsLeft);

    const auto* chests = economy::ChestManager::Instance.Get();
    if (chests && chests->IsAnyChestAvailable() && IsChestReminderDue(lastChestReminder.Get())) {
        // The mark is taken when the reminder is scheduled, so further pauses within four hours
        // schedule no chest reminder.
        lastChestReminder = std::to_string(core::Utility::GetCurrentSystemTickTime());
        Schedule(kChest, kChestReminderDelay);
    }
}

}  // namespace game::services
