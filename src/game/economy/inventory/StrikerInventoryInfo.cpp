/*
 * Derives a striker's state, stats and progress from its id, total cards and level, and levels it
 * up as cards arrive. UpdateCurrentLevelCards and Upgrade call each other until the cards or the
 * stats to raise run out, so one addition can gain several levels. The total is never reduced by
 * spending; ProgressWith subtracts the cost of unlocking and of earlier levels instead.
 */
#include "game/economy/inventory/StrikerInventoryInfo.h"

#include "game/economy/catalogue/StrikerAndPucksManager.h"

namespace game::economy {

StrikerInventoryInfo::StrikerInventoryInfo(int strikerId, int totalStrikerCards, int currentLevel)
    : strikerId(strikerId), totalStrikerCards(totalStrikerCards), currentLevel(currentLevel) {
    Init();
}

void StrikerInventoryInfo::Init() {
    currentStrikerState = StrikerState::LOCKED;
    isNewCard = false;
    // The saved level's stats come first, or a maxed striker's spare cards would buy it levels beyond the top.
    currentStats = GetMyStrikerInfo().StatsAtLevel(currentLevel);
    UpdateCurrentLevelCards();
    CheckForMaxLevel();
}

void StrikerInventoryInfo::OnAddCards(int cards) {
    totalStrikerCards += cards;
    UpdateCurrentLevelCards();
}

void StrikerInventoryInfo::UpdateCurrentLevelCards() {
    const StrikerUpgradeInfo& required = GetMyStrikerUpgradeInfo();
    currentLevelStrikerCards = totalStrikerCards;
    // Still short of unlocking, so the whole total counts as progress and the state stays as it
    // was.
    if (totalStrikerCards < required.numberOfRequiredCardsToUnlockStriker) return;
    if (!IsUpgradable()) {
        currentStrikerState = StrikerState::MAX_LEVEL_REACHED;
        currentLevelStrikerCards -= required.numberOfRequiredCardsToUnlockStriker;
        return;
    }
    currentStrikerState = StrikerState::UNLOCKED;
    // With 10 cards to unlock, 20 per level and 55 in total, level 1 has 45 and rises. Level 2 has
    // 25 and rises, and level 3 keeps 5 and stays UNLOCKED.
    currentLevelStrikerCards = ProgressWith(totalStrikerCards);
    if (currentLevelStrikerCards < required.numberOfRequiredCardsToUpgradeStriker) return;
    currentStrikerState = StrikerState::UPGRADABLE;
    Upgrade();
}

void StrikerInventoryInfo::Upgrade() {
    // When RaiseTowards reports false the level stays put, which also ends the calls back and
    // forth.
    if (!currentStats.RaiseTowards(GetMyStrikerInfo().finalStats)) return;
    ++currentLevel;
    // Progress is counted anew for the higher level. Raised without enough cards, it turns
    // negative: 15 cards at level 2, with the costs 10 and 20, give -15.
    UpdateCurrentLevelCards();
}

void StrikerInventoryInfo::CheckForMaxLevel() {
    // Needed for a striker with full stats but too few cards to unlock, where
    // UpdateCurrentLevelCards returns before setting a state.
    if (!IsUpgradable()) currentStrikerState = StrikerState::MAX_LEVEL_REACHED;
}

bool StrikerInventoryInfo::IsUpgradable() const {
    return currentStats.GetMinimumValuedState(GetMyStrikerInfo().finalStats.stateValues) != nullptr;
}

bool StrikerInventoryInfo::IsUpgradableOnAddingCards(int cards) const {
    return IsUpgradable() &&
           ProgressWith(totalStrikerCards + cards) >= GetMyStrikerUpgradeInfo().numberOfRequiredCardsToUpgradeStriker;
}

int StrikerInventoryInfo::ProgressWith(int totalCards) const {
    const StrikerUpgradeInfo& required = GetMyStrikerUpgradeInfo();
    return totalCards - required.numberOfRequiredCardsToUnlockStriker -
           required.numberOfRequiredCardsToUpgradeStriker * (currentLevel - 1);
}

const StrikerInfo& StrikerInventoryInfo::GetMyStrikerInfo() const {
    return StrikerAndPucksManager::Instance->strikerData.GetStriker(strikerId);
}

const StrikerUpgradeInfo& StrikerInventoryInfo::GetMyStrikerUpgradeInfo() const {
    return StrikerAndPucksManager::Instance->strikerData.GetUpgradeInfo(GetMyStrikerInfo().rarityType);
}

bool StrikerInventoryInfo::ComparisionFunction(const StrikerInventoryInfo& a, const StrikerInventoryInfo& b,
                                               int equippedId) {
    const auto standing = [equippedId](const StrikerInventoryInfo& striker) {
        // Locked strikers get equal stats and rarity here, so apart from the equipped one they
        // rank by cards alone.
        const bool isUnlocked = striker.IsUnlocked();
        return std::tuple(striker.strikerId == equippedId, isUnlocked, isUnlocked ? striker.currentStats.Sum() : 0,
                          isUnlocked ? striker.GetMyStrikerInfo().rarityType : RarityType::STANDARD,
                          striker.totalStrikerCards);
    };
    return standing(a) > standing(b);
}

}  // namespace game::economy
