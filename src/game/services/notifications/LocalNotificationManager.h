#pragma once

#include "game/Game.h"
#include "game/core/data/Preference.h"

namespace game::services {

/// Schedules the reminders when the game goes to the background, and cancels them when it returns.
class LocalNotificationManager : public Component {
public:
    static inline Ref<LocalNotificationManager> Instance;

    using Component::Component;

    /// Off while an advertisement or a sign-in covers the game: that pause is not the player leaving.
    static void AllowReminders(bool isAllowed) {
        if (Instance) Instance->isSetNotification = isAllowed;
    }

    /// Gives the notification's id.
    static int SendNotification(std::string titleText, std::string bodyText, const std::string& channelId,
                                std::int64_t notificationTimeInSeconds, bool isAutoCancelEnable);
    static void CancelAllNotification();
    void SendAllNotifications();
    /// The player leaves by the quit dialog.
    void ApplicationQuit();

    bool isSetNotification = true;

private:
    void Awake() override { Instance = this; }
    void Start() override;
    void OnApplicationPause(bool isPaused) override;

    /// The device's uptime in seconds.
    core::Preference<std::string> lastChestReminder{"lastNotifyTime_Chest"};
    bool isPaused = false;
    bool isFromPause = false;
};

}  // namespace game::services
