/*
 * Turns a file of timed reminders into desktop notifications over D-Bus, and hands the
 * installation's push token to whoever listens for it. Schedule adds an entry to the file, and a
 * timer lets ShowDue take out the due ones while the application is not active. The launch data of
 * each one shown waits in `shown` under the desktop's id until a click moves it to `launchData`,
 * where TakeLaunchData fetches it once. The schedule is read from the file at each use, while
 * channels, shown ids and the `lastId` counter last only as long as the object.
 */
#include "platform/device/DesktopNotifications.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include "base/Files.h"
#include "base/Json.h"
#include "engine/Log.h"
#include "engine/scene/World.h"
#include "platform/device/PrivateFile.h"
#include "platform/net/InstallSecret.h"

namespace platform {
namespace {

constexpr auto kService = "org.freedesktop.Notifications";
constexpr auto kPath = "/org/freedesktop/Notifications";
constexpr int kCheckMilliseconds = 1000;

/// One waiting notification as the file holds it, its time in seconds of local time.
struct Entry {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::int64_t fireTime = 0;
    bool shouldAutoCancel = true;
    std::string launchData;
    std::string channelId;
};
// Reflection sees just the fields named here, so a new field has to be added to this list as well
// as to the struct.
BOOST_DESCRIBE_STRUCT(Entry, (), (title, text, smallIcon, fireTime, shouldAutoCancel, launchData, channelId))

Entry ToEntry(const engine::Notifications::Notification& notification) {
    return {notification.title,
            notification.text,
            notification.smallIcon,
            notification.fireTime.time_since_epoch().count(),
            notification.shouldAutoCancel,
            notification.launchData,
            notification.launchData};
}

// The channel is not carried over: it matters only to ShowDue, which reads it from the entry
// itself.
engine::Notifications::Notification FromEntry(const Entry& entry) {
    return {.title = entry.title,
            .text = entry.text,
            .smallIcon = entry.smallIcon,
            .fireTime = engine::DateTime(std::chrono::seconds(entry.fireTime)),
            .shouldAutoCancel = entry.shouldAutoCancel,
            .launchData = entry.launchData};
}

// A missing file and one that does not parse both give an empty list. Callers cannot tell them
// apart, which is why the constructor does its own check first.
std::vector<Entry> Load(const std::string& file) {
    const auto text = base::ReadFile(file);
    return text ? base::TryFromJson<std::vector<Entry>>(*text).value_or(std::vector<Entry>{}) : std::vector<Entry>{};
}

QDBusInterface Desktop() {
    return QDBusInterface(kService, kPath, kService, QDBusConnection::sessionBus());
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::string scheduleFile)
    : scheduleFile(std::move(scheduleFile)), timer(new QTimer(this)) {
    // Otherwise the next reminder would be written over it, unseen.
    const auto text = base::ReadFile(this->scheduleFile);
    if (text && !base::TryFromJson<std::vector<Entry>>(*text)) SetDamagedFileAside(this->scheduleFile, "The reminders");
    // The slot is connected by its text, so a change to its signature has to be made here too; a
    // mismatch shows only at run time.
    QDBusConnection::sessionBus().connect(kService, kPath, kService, "ActionInvoked", this,
                                          SLOT(OnActionInvoked(uint, QString)));
    connect(timer, &QTimer::timeout, this,
            [this] { ShowDue(QGuiApplication::applicationState() != Qt::ApplicationActive); });
    timer->start(kCheckMilliseconds);
}

DesktopNotifications::~DesktopNotifications() = default;

void DesktopNotifications::RegisterChannel(Channel channel) {
    // A second channel with the same id replaces the first. The key is read in time, because
    // std::move is only a cast and the contents move in the assignment that follows.
    channels[channel.id] = std::move(channel);
}

int DesktopNotifications::Schedule(Notification notification, const std::string& channelId) {
    std::vector<Entry> scheduled = Load(scheduleFile);
    Entry entry = ToEntry(notification);
    entry.channelId = channelId;
    scheduled.push_back(std::move(entry));
    // Stable, so reminders for the same second stay in the order they were scheduled: adding a
    // second 100 to 100, 200 puts it between the two.
    std::ranges::stable_sort(scheduled, std::less{}, &Entry::fireTime);
    if (!WritePrivateFile(scheduleFile, base::ToJson(scheduled))) engine::Log::Error("Cannot write {}", scheduleFile);
    return ++lastId;
}

void DesktopNotifications::CancelAll() {
    if (!WritePrivateFile(scheduleFile, "[]")) engine::Log::Error("Cannot write {}", scheduleFile);
    if (shown.empty()) return;
    QDBusInterface desktop = Desktop();
    for (const auto& [id, data] : shown) desktop.call("CloseNotification", id);
    shown.clear();
}

std::optional<std::string> DesktopNotifications::TakeLaunchData() {
    return std::exchange(launchData, std::nullopt);
}

std::vector<engine::Notifications::Notification> DesktopNotifications::Scheduled() const {
    std::vector<Notification> notifications;
    for (const Entry& entry : Load(scheduleFile)) notifications.push_back(FromEntry(entry));
    return notifications;
}

// Entries that fall due while the game is in front stay in the file and are shown at the first
// check after it goes to the background.
void DesktopNotifications::ShowDue(bool isInBackground) {
    if (!isInBackground) return;
    std::vector<Entry> scheduled = Load(scheduleFile);
    const std::int64_t now = engine::Time::LocalNow().time_since_epoch().count();
    // Waiting entries go to the front and due ones to the tail, which the span then views. An
    // entry whose time equals `now` is due. Nothing may be added to or erased from `scheduled`
    // until the loop is done with that span.
    const auto firstDue =
        std::partition(scheduled.begin(), scheduled.end(), [now](const Entry& entry) { return entry.fireTime > now; });
    const std::span<const Entry> due(firstDue, scheduled.end());
    if (due.empty()) return;
    QDBusInterface desktop = Desktop();
    for (const Entry& entry : due) {
        const auto channel = channels.find(entry.channelId);
        QVariantMap hints;
        // The service expects the urgency as a byte, hence uchar: 2 is critical and 1 is normal. A
        // channel not registered in this run counts as normal.
        hints["urgency"] =
            QVariant::fromValue<uchar>(channel != channels.end() && channel->second.isHighImportance ? 2 : 1);
        hints["resident"] = !entry.shouldAutoCancel;
        // The argument types must match the method's D-Bus signature, hence the explicit uint and
        // int. Zero asks for a new notification instead of replacing one, "default" is the action
        // of clicking the notification itself, and -1 leaves the time on show to the desktop.
        const QDBusReply<uint> reply = desktop.call(
            "Notify", QGuiApplication::applicationDisplayName(), uint(0), QString::fromStdString(entry.smallIcon),
            QString::fromStdString(entry.title), QString::fromStdString(entry.text),
            QStringList{"default", QString::fromStdString(entry.title)}, hints, int(-1));
        if (reply.isValid()) {
            shown[reply.value()] = entry.launchData;
        } else {
            engine::Log::Info("Reminder \"{}\" not shown: {}", entry.title, reply.error().message().toStdString());
        }
    }
    // Entries that the service refused leave the schedule too, so they are not tried again every
    // second. Writing comes after showing: a kill in between repeats a reminder rather than losing
    // it.
    scheduled.erase(firstDue, scheduled.end());
    if (!WritePrivateFile(scheduleFile, base::ToJson(scheduled))) engine::Log::Error("Cannot write {}", scheduleFile);
}

void DesktopNotifications::OnActionInvoked(uint id, const QString&) {
    const auto found = shown.find(id);
    // Only ids that ShowDue recorded count; one that CancelAll has cleared, or that was clicked
    // before, is ignored.
    if (found == shown.end()) return;
    launchData = found->second;
    shown.erase(found);
    // A reminder that is clicked brings the game back to the front.
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (!window->isVisible()) continue;
        // Clears just the minimized flag, so a maximized or full-screen window comes back as it
        // was.
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
        window->requestActivate();
    }
}

void InstallPushMessages::Listen(Listener listener) {
    // An earlier subscription hears nothing more.
    if (current) *current = {};
    if (!listener.onToken && !listener.onMessage) return current.reset();
    // Shared with the posted call below, so emptying the old listener also silences a token
    // delivery that is still queued. Dropping the pointer alone would not, as the queued call
    // holds its own reference.
    current = std::make_shared<Listener>(std::move(listener));
    const std::optional<std::string> token = LoadInstallSecret(tokenFile);
    if (!token) return engine::Log::Error("No push token can be kept in {}", tokenFile);
    engine::World::Current().Post([listener = current, token = *token] {
        if (listener->onToken) listener->onToken(token);
    });
}

}  // namespace platform
