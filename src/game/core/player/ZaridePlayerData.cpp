/*
 * Writes the player record as JSON and turns earned experience into levels. The requirements come
 * from DataManager's table, so that must be loaded before any points are added.
 */
#include "game/core/player/ZaridePlayerData.h"

#include "game/core/EventManager.h"
#include "game/core/data/DataManager.h"
#include "game/services/telemetry/AppsFlyerManager.h"

namespace game::core {
namespace {

/// Past the end of the table the last requirement repeats.
int ExperienceToLeave(int level) {
    // The level itself is the index: with five entries, level 1 reads entry 1 and level 7 reads
    // entry 4. The table must not be empty.
    const auto& levels = DataManager::Instance->xpData.experienceDetails;
    return levels.at(std::clamp(level, 0, static_cast<int>(levels.size()) - 1)).experience;
}

}  // namespace

void WriteJson(base::JsonWriter& writer, const ZaridePlayerData& record) {
    using namespace boost::describe;
    writer.Open('{');
    boost::mp11::mp_for_each<describe_members<ZaridePlayerData, mod_public>>([&](auto field) {
        writer.Key(field.name);
        const auto& value = record.*field.pointer;
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
            // The return leaves only the lambda, so the loop goes on with the next field.
            if (value.empty()) return writer.Raw("null");
        }
        base::Write(writer, value);
    });
    writer.Close('}');
}

void ZaridePlayerData::AddXp(int experience) {
    currentxp += experience;
    totalxp += experience;
    // If levels 1 and 2 need 100 and 150, a player at level 1 with 80 points who earns 200 goes
    // from 280 to 180 to 30 and ends at level 3. Requirements must be above zero, or the loop
    // would not end.
    while (currentxp >= ExperienceToLeave(xpLevel)) {
        // Subtract before the level rises, because the requirement is looked up by the level being
        // left.
        currentxp -= ExperienceToLeave(xpLevel);
        services::AppsFlyerManager::LogLevelUpEvent(++xpLevel);
    }
    EventManager::RaiseOnUpdatePlayerData();
}

}  // namespace game::core
