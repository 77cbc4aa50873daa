#pragma once

#include "game/economy/catalogue/StrikerData.h"

namespace game::economy {

/// UPGRADABLE lasts only for the moment before an automatic level-up.
BOOST_DEFINE_ENUM_CLASS(StrikerState, LOCKED, UNLOCKED, UPGRADABLE, MAX_LEVEL_REACHED)

/// A striker of which the player holds cards. It levels up by itself whenever they allow.
struct StrikerInventoryInfo {
    /// Throws when the catalogue has no such striker.
    StrikerInventoryInfo(int strikerId, int totalStrikerCards, int currentLevel);

    /// Works out everything else from the id, the cards and the level.
    void Init();
    void OnAddCards(int cards);
    void UpdateCurrentLevelCards();
    /// One level, with or without the cards for it.
    void Upgrade();
    void CheckForMaxLevel();

    bool IsUpgradable() const;
    bool IsUpgradableOnAddingCards(int cards) const;
    static bool IsUnlocked(StrikerState state) { return state != StrikerState::LOCKED; }
    bool IsUnlocked() const { return IsUnlocked(currentStrikerState); }
    const StrikerInfo& GetMyStrikerInfo() const;
    const StrikerUpgradeInfo& GetMyStrikerUpgradeInfo() const;

    /// Whether `a` is shown before `b`.
    static bool ComparisionFunction(const StrikerInventoryInfo& a, const StrikerInventoryInfo& b, int equippedId);

    int strikerId;
    /// Every card ever received, the spent ones included.
    int totalStrikerCards;
    int currentLevel;
    StrikerState currentStrikerState = StrikerState::LOCKED;
    /// The progress towards unlocking or the next level. Negative after a level bought with coins.
    int currentLevelStrikerCards = 0;
    StrikerStats currentStats;
    bool isNewCard = false;

private:
    int ProgressWith(int totalCards) const;
};

}  // namespace game::economy
