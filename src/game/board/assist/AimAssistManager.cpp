/*
 * Decides whether the aim help can be used, what it costs and when it goes on and off. A use is
 * requested by raising the enable event, which this component also listens to: SwitchOn then takes
 * a free use or gems and records the time. The on flag, that time and the next price are copied to
 * the data manager, from which a resumed turn can take the help up again.
 */
#include "game/board/assist/AimAssistManager.h"

#include <charconv>

#include "game/core/Utility.h"
#include "game/core/configuration/BuiltInRecord.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/match/GameManager.h"
#include "game/core/player/ZaridePlayerData.h"
#include "game/services/telemetry/FlurryManager.h"

namespace game::board {
namespace {

/// A help that was paid for but not used is given back when its turn resumes this soon.
constexpr std::int64_t kReuseSeconds = 40;
// CostAfter returns nothing below 0, so a stored price that was raised cannot be mistaken for
// this.
constexpr int kNoStoredCost = -1;
/// The dashboards count the free uses down from this, whatever a new player is given.
constexpr int kReportedFreeUses = 5;

core::DataManager& Data() {
    return *core::DataManager::Instance;
}

void RaiseIfOnline(const Event<>& event) {
    if (core::GameManager::Instance && core::GameManager::Instance->IsOnlineGame()) event.Raise();
}

// Text that is not wholly a number, or is out of range, counts as no recent use. A help switched
// on at 1000 is still recent at 1040 but not at 1041.
bool WasSwitchedOnLately() {
    const std::string text = Data().LastUsedAimAssistTime;
    std::int64_t switchOnTime = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), switchOnTime);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    return switchOnTime >= core::Utility::GetCurrentSystemTickTime() - kReuseSeconds;
}

}  // namespace

AimAssistManager::AimAssistManager(GameObject& object)
    : Component(object), aimAssistData(core::BuiltInRecord<AimAssistDataModel>("aimAssistDataModel")) {}

void AimAssistManager::OnEnable() {
    onAimAssistEnable.Add(this, &AimAssistManager::SwitchOn);
    onAimAssistConsumed.Add(this, &AimAssistManager::SwitchOff);
    onAimAssistUpdate.Add(this, &AimAssistManager::OnTurn);
}

void AimAssistManager::OnDisable() {
    onAimAssistEnable.RemoveAll(this);
    onAimAssistConsumed.RemoveAll(this);
    onAimAssistUpdate.RemoveAll(this);
}

void AimAssistManager::RaiseOnAimAssistEnable() {
    RaiseIfOnline(onAimAssistEnable);
}

void AimAssistManager::RaiseOnAimAssistConsumed() {
    RaiseIfOnline(onAimAssistConsumed);
}

void AimAssistManager::RaiseOnAimAssistUpdate() {
    RaiseIfOnline(onAimAssistUpdate);
}

// False while the help is on, so a second tap does not raise another request.
bool AimAssistManager::CanUseAimAssist() const {
    return !isAimAssistOn && (IsFree() || Data().zaridePlayerData.gems >= currentAimAssistCost);
}

bool AimAssistManager::IsFree() const {
    return Data().AimAssists.Get() > 0;
}

std::string AimAssistManager::GetAimAssistCost() const {
    return std::to_string(IsFree() ? Data().AimAssists.Get() : currentAimAssistCost);
}

bool AimAssistManager::OnUseAimAssist() {
    if (!CanUseAimAssist()) return false;
    RaiseOnAimAssistEnable();
    return true;
}

void AimAssistManager::ResetAimAssistCost() {
    // Clears the stored flag as well, or the first turn could take up a help left on by an earlier
    // match.
    SwitchOff();
    isCheckEvent = false;
    currentAimAssistCost = aimAssistData.baseAimAssistCost;
}

void AimAssistManager::ResetAimAssistCost(int aimAssistCost) {
    if (aimAssistCost == kNoStoredCost) {
        currentAimAssistCost = aimAssistData.baseAimAssistCost;
        return;
    }
    currentAimAssistCost = aimAssistCost;
    Data().LastAimAssistCost = kNoStoredCost;
}

// The current price stays as it is until a reset reads the new base; the new ceiling applies from
// the next paid use.
void AimAssistManager::SetAimAssistBasicCosts(int baseCost, int maxCost) {
    aimAssistData.baseAimAssistCost = baseCost;
    aimAssistData.aimAssistMaxCost = maxCost;
}

void AimAssistManager::SwitchOn() {
    // OnTurn raises the enable event again for a help that is already on. That pass charges
    // nothing but renews the time below, so the reuse period runs from the latest such turn.
    if (!isAimAssistOn) {
        if (IsFree()) {
            SpendFreeUse();
        } else if (!SpendGems()) {
            // Nothing was paid, so the flags and the stored time stay as they were.
            return;
        }
    }
    isAimAssistOn = true;
    isCheckEvent = true;
    Data().IsAimAssistOn = true;
    Data().LastUsedAimAssistTime = std::to_string(core::Utility::GetCurrentSystemTickTime());
}

void AimAssistManager::SwitchOff() {
    isAimAssistOn = false;
    Data().IsAimAssistOn = false;
}

void AimAssistManager::OnTurn() {
    // Has to come first: it may switch the help on from the stored flag, or off because its time
    // is over, and the next line acts on the outcome.
    CheckForAimAssistReuse();
    if (isAimAssistOn) RaiseOnAimAssistEnable();
}

void AimAssistManager::CheckForAimAssistReuse() {
    if (!Data().IsAimAssistOn) return;
    if (!WasSwitchedOnLately()) return SwitchOff();
    isCheckEvent = true;
    isAimAssistOn = true;
}

void AimAssistManager::SpendFreeUse() {
    // Runs only while IsFree holds, so the count cannot fall below 0. With 3 uses left it stores 2
    // and reports 5 - 2 = 3 as used.
    const int usesLeft = Data().AimAssists.Get() - 1;
    Data().AimAssists = usesLeft;
    services::FlurryManager::LogEvent("Aim_Assist", {{"free_used", kReportedFreeUses - usesLeft}});
    Data().zaridePlayerData.aimAssists = usesLeft;
}

bool AimAssistManager::SpendGems() {
    // A stake, so that a save refused for a record that another device saved since charges it again on that record,
    // and the help goes off where that record cannot pay for it.
    const auto takeBack = [] {
        // The refusal can come later, so the manager is looked up when this runs instead of being
        // captured.
        if (Instance) Instance->SwitchOff();
    };
    Data().zaridePlayerData.aimAssists = 0;
    if (!core::UserHandler::Instance->TakeStake(0, currentAimAssistCost, takeBack)) return false;
    // Logged before the price goes up, so that the event carries what was paid.
    services::FlurryManager::LogEvent("Aim_Assist", {{"gems_used", currentAimAssistCost}});
    // With a factor of 2 and a ceiling of 50, a use paid at 30 makes the next one cost 50, not 60.
    currentAimAssistCost = aimAssistData.CostAfter(currentAimAssistCost);
    Data().LastAimAssistCost = currentAimAssistCost;
    return true;
}

}  // namespace game::board
