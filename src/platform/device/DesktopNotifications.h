#pragma once

#include <QObject>
#include <map>

#include "engine/services/Notifications.h"

class QTimer;

namespace platform {

/// Reminders on the desktop: the schedule is kept in a file, and what falls due while the game runs in the
/// background is shown through the desktop's notification service. Tapping one brings its launch data back.
class DesktopNotifications final : public QObject, public engine::Notifications {
    Q_OBJECT
public:
    explicit DesktopNotifications(std::string scheduleFile);
    ~DesktopNotifications() override;

    void RegisterChannel(Channel channel) override;
    int Schedule(Notification notification, const std::string& channelId) override;
    void CancelAll() override;
    std::optional<std::string> TakeLaunchData() override;

    /// Shows those that are due, when the game is not in front; the timer calls it every second.
    void ShowDue(bool isInBackground);
    /// The schedule as the file holds it, earliest first.
    std::vector<Notification> Scheduled() const;

private Q_SLOTS:
    void OnActionInvoked(uint id, const QString& action);

private:
    const std::string scheduleFile;
    std::map<std::string, Channel> channels;
    /// The desktop's id of each one on show, with its launch data.
    std::map<uint, std::string> shown;
    std::optional<std::string> launchData;
    QTimer* timer;
    int lastId = 0;
};

/// The push service's token of this installation: made once, kept in a file, and the same in every run. The server
/// sends no push messages, so none ever arrives.
class InstallPushMessages final : public engine::PushMessages {
public:
    explicit InstallPushMessages(std::string tokenFile) : tokenFile(std::move(tokenFile)) {}

    void Listen(Listener listener) override;

private:
    const std::string tokenFile;
    std::shared_ptr<Listener> current;
};

}  // namespace platform
