/*
 * Keeps the player's data and the device's preferences, applies the cached configuration and runs
 * the server clock. The constructor fills the records from assets, and a valid configuration later
 * replaces some of them. The clock advances in two ways, by one second for each timer tick and by
 * the whole length of a pause on return, and both go through AdvanceClock.
 */
#include "game/core/data/DataManager.h"

#include "engine/objects/Faults.h"
#include "game/board/assist/AimAssistManager.h"
#include "game/core/EventManager.h"
#include "game/core/Utility.h"
#include "game/core/configuration/BuiltInRecord.h"
#include "game/core/configuration/ServerData.h"
#include "game/core/views/CommonUIManager.h"
#include "game/core/views/ProcessView.h"

namespace game::core {

DataManager::DataManager(GameObject& object)
    : Component(object),
      chatData(Utility::LoadSettings<ChatData>("chat")),
      xpData(Utility::LoadSettings<ExperienceConfig>("levels")),
      initialData(BuiltInRecord<InitialDataModel>("initialData")),
      serverStoreDeals(BuiltInRecord<economy::ServerStoreDeals>("serverStoreDeals")),
      serverDailyDeal(BuiltInRecord<economy::ServerDailyDeal>("serverDailyDeal")) {}

// The preference is given this function and not its result, because Instance is set only in Awake,
// after the fields have been constructed.
int DataManager::DefaultAimAssists() {
    return Instance->zaridePlayerData.aimAssists;
}

int DataManager::DefaultAimAssistCost() {
    return board::AimAssistManager::Instance->aimAssistData.baseAimAssistCost;
}

bool DataManager::IsFirstTime() const {
    return TutorialState == 0 && zaridePlayerData.totalGames == 0;
}

bool DataManager::OnServerDataFetched() {
    // The namespace is spelled out because the preference named ServerData hides the type inside
    // this class.
    const auto configuration = core::ServerData::Parse(ServerData.Get());
    if (configuration) configuration->SetServerData();
    return configuration.has_value();
}

void DataManager::ResetFCMToken(int currentVersion_FCM) {
    // The token is kept only if both its own version and the game's version are unchanged.
    if (currentVersion_FCM == LocalVersion_FCM && !Utility::CanDownLoadServerData()) return;
    FCMToken = "";
    LocalVersion_FCM = currentVersion_FCM;
}

Routine DataManager::Timer() {
    // A server time that is empty or cannot be parsed makes the clock start from the device's
    // local time.
    serverDateTime = ParseDate(serverTime).value_or(Time::LocalNow());
    totalTimeInSeconds = 0;
    // Each wait is measured to the next whole second, so the frames that overshoot it do not add up to a drift.
    for (double nextTick = Time::Unscaled() + 1;; nextTick += 1) {
        // If the previous tick woke 0.02 seconds late, this waits 0.98 seconds.
        co_await RealSeconds(nextTick - Time::Unscaled());
        // The clock moves before the event is raised, so listeners see the new second.
        AdvanceClock(1);
        // A listener's mistake must not stop every cool-down for the rest of the run.
        ContainFaults([this] { EventManager::RaiseOnTimeTick(totalTimeInSeconds); });
    }
}

void DataManager::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        pauseTickTime = Utility::GetCurrentSystemTickTime();
    } else {
        // Uptime is used so that changing the device's clock during a pause has no effect: paused
        // at 500 and resumed at 560, the clock moves on by 60.
        AdvanceClock(Utility::GetCurrentSystemTickTime() - pauseTickTime);
    }
}

// Moves both counters by the same amount, so the date stays in step with the elapsed seconds. No
// tick event is raised here; listeners learn of a pause from the total at the next tick.
void DataManager::AdvanceClock(std::int64_t seconds) {
    totalTimeInSeconds += static_cast<int>(seconds);
    serverDateTime += std::chrono::seconds(seconds);
}

void DataManager::Start() {
    if (CommonUIManager::Instance) StartCoroutine(ReadSafeArea());
}

Routine DataManager::ReadSafeArea() {
    CommonUIManager::Instance->processViewForSafeArea->ShowView();
    co_await Seconds(1);
    // Read after a one-second wait behind the process view, so safeAreaRect holds its default
    // value until then.
    safeAreaRect = Screen::SafeArea();
    CommonUIManager::Instance->processViewForSafeArea->HideView();
}

}  // namespace game::core
