#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Time.h"

namespace engine {

/// The reminders that the device shows while the game is in the background.
class Notifications {
public:
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        bool isHighImportance = true;
        bool vibrates = true;
    };
    struct Notification {
        std::string title;
        std::string text;
        std::string smallIcon;
        DateTime fireTime;
        /// It goes away when it is tapped.
        bool shouldAutoCancel = true;
        std::string launchData;
    };

    virtual ~Notifications() = default;

    virtual void RegisterChannel(Channel channel) = 0;
    /// Gives the notification's id.
    virtual int Schedule(Notification notification, const std::string& channelId) = 0;
    /// Those that wait and those on show.
    virtual void CancelAll() = 0;
    /// The data of the notification whose tap opened the game, once.
    virtual std::optional<std::string> TakeLaunchData() = 0;
};

/// Messages that a server pushes to this installation.
class PushMessages {
public:
    struct Listener {
        std::function<void(const std::string& token)> onToken;
        std::function<void(const std::string& message)> onMessage;
    };

    virtual ~PushMessages() = default;

    /// The token comes in a later frame. An empty listener ends the subscription.
    virtual void Listen(Listener listener) = 0;
};

}  // namespace engine
