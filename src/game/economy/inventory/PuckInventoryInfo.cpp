/*
 * Keeps the card count and lock state of one puck set and ranks sets for display. Construction and
 * added cards both end in UpdateCardStatus, which compares the count with the catalogue's
 * requirement.
 */
#include "game/economy/inventory/PuckInventoryInfo.h"

#include "game/economy/catalogue/StrikerAndPucksManager.h"

namespace game::economy {

PuckInventoryInfo::PuckInventoryInfo(int puckId, int numberOfPuckCards)
    : puckId(puckId), numberOfPuckCards(numberOfPuckCards) {
    Init();
}

void PuckInventoryInfo::Init() {
    isNewCard = false;
    UpdateCardStatus();
}

void PuckInventoryInfo::AddCards(int cards) {
    numberOfPuckCards += cards;
    UpdateCardStatus();
}

void PuckInventoryInfo::UpdateCardStatus() {
    // Too few cards leave the state alone, so this can unlock a set but never lock it again.
    if (numberOfPuckCards >= GetMyPuckInfo().numberOfCardsRequiredToUnlockPuck) currentPuckState = PuckState::UNLOCKED;
}

const PuckInfo& PuckInventoryInfo::GetMyPuckInfo() const {
    return StrikerAndPucksManager::Instance->pucksData.GetPuck(puckId);
}

bool PuckInventoryInfo::ComparisionFunction(const PuckInventoryInfo& a, const PuckInventoryInfo& b, int equippedId) {
    const auto standing = [equippedId](const PuckInventoryInfo& puck) {
        // Compared from left to right. Locked sets all count as STANDARD, so only their cards rank
        // them.
        return std::tuple(puck.puckId == equippedId, puck.IsUnlocked(),
                          puck.IsUnlocked() ? puck.GetMyPuckInfo().rarityType : RarityType::STANDARD,
                          puck.numberOfPuckCards);
    };
    return standing(a) > standing(b);
}

}  // namespace game::economy
