/*
 * Turns an item's catalogue data into stat bars and a rarity label.
 */
#include "game/shop/tab/ItemFigures.h"

namespace game::shop {

void ShowInitialStats(const GameObject& root, const economy::StrikerInfo& striker) {
    const auto bars = root.FindAll<Image>("statBar");
    // Stops at the shorter of the two lists; a value of 7 fills its bar to 0.7.
    for (std::size_t stat = 0; stat < bars.size() && stat < striker.initialStats.stateValues.size(); ++stat)
        bars[stat].SetFill(static_cast<float>(striker.initialStats.stateValues[stat].value) / 10.0f);
}

std::string PuckClassTerm(const economy::PuckInfo& puck) {
    return fmt::format("{} Puck", base::EnumName(puck.rarityType));
}

}  // namespace game::shop
