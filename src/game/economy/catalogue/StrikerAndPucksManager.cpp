#include "game/economy/catalogue/StrikerAndPucksManager.h"

#include "game/core/configuration/BuiltInRecord.h"

namespace game::economy {

StrikerAndPucksManager::StrikerAndPucksManager(GameObject& object) : Component(object) {
    SetCatalogue(core::BuiltInRecord<StrikerData>("strikerData"), core::BuiltInRecord<PucksData>("pucksData"));
}

void StrikerAndPucksManager::SetCatalogue(StrikerData strikers, PucksData pucks) {
    strikerData = std::move(strikers);
    pucksData = std::move(pucks);
    std::ranges::stable_sort(strikerData.strikerInfos, BaseItemInfo::ComparisionFunction);
    std::ranges::stable_sort(pucksData.puckInfos, BaseItemInfo::ComparisionFunction);
}

}  // namespace game::economy
