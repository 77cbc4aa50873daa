/*
 * Finds puck sets by comparing ids one after another, so the order of `puckInfos` does not matter,
 * and refills the table from a sheet.
 */
#include "game/economy/catalogue/PucksData.h"

#include <fmt/format.h>

#include "game/economy/catalogue/Sheet.h"

namespace game::economy {

const PuckInfo* PucksData::FindPuck(int itemId) const {
    const auto found = std::ranges::find(puckInfos, itemId, &PuckInfo::itemId);
    return found == puckInfos.end() ? nullptr : &*found;
}

const PuckInfo& PucksData::GetPuck(int itemId) const {
    if (const PuckInfo* puck = FindPuck(itemId)) return *puck;
    throw std::out_of_range(fmt::format("The catalogue has no puck set {}", itemId));
}

void PucksData::UpdateStats(std::string_view csv) {
    std::vector<PuckInfo> imported;
    for (const Sheet::Row& row : Sheet::ItemRows(csv, "Puck Id")) {
        // The sheet sets neither `isInShop`, which stays true, nor the chest list, which stays
        // empty until the reward tables are applied again.
        imported.push_back({row.Item("Puck"), row.Int("Number Of Cards Required To Unlock Puck")});
    }
    puckInfos = std::move(imported);
}

}  // namespace game::economy
