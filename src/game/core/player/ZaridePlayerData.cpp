#include "game/core/player/ZaridePlayerData.h"

#include "game/core/EventManager.h"
#include "game/core/data/DataManager.h"
#include "game/services/telemetry/AppsFlyerManager.h"

namespace game::core {
namespace {

/// Past the end of the table the last requirement repeats.
int ExperienceToLeave(int level) {
    const auto& levels = DataManager::Instance->xpData.experienceDetails;
    return levels.at(std::clamp(level, 0, static_cast<int>(levels.size()) - 1)).experience;
}

}  // namespace

void ZaridePlayerData::AddXp(int experience) {
    currentxp += experience;
    totalxp += experience;
    while (currentxp >= ExperienceToLeave(xpLevel)) {
        currentxp -= ExperienceToLeave(xpLevel);
        services::AppsFlyerManager::LogLevelUpEvent(++xpLevel);
    }
    EventManager::RaiseOnUpdatePlayerData();
}

}  // namespace game::core
