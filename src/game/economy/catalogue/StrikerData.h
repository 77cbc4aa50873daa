#pragma once

#include "game/economy/catalogue/BaseItemInfo.h"
#include "game/economy/catalogue/StrikerStats.h"

namespace game::economy {

struct StrikerInfo : BaseItemInfo {
    /// In coins, from `currentLevel` to the next.
    int GetUpgradePrice(int currentLevel) const {
        return strikerBasePrice + strikerUpgradeIncreasePrice * (currentLevel - 1);
    }
    /// Any level is safe: those beyond the ends give the initial and the final stats.
    StrikerStats StatsAtLevel(int level) const;
    int MaxLevel() const;
    const std::vector<int>& GetChestIds() const { return chestIdToFindStrikerIn; }

    int strikerBasePrice = 0;
    int strikerUpgradeIncreasePrice = 0;
    StrikerStats initialStats;
    StrikerStats finalStats;
    /// The key types whose chests can hold this striker, worked out from the reward tables.
    std::vector<int> chestIdToFindStrikerIn;
};
BOOST_DESCRIBE_STRUCT(StrikerInfo, (BaseItemInfo),
                      (strikerBasePrice, strikerUpgradeIncreasePrice, initialStats, finalStats))

struct StrikerUpgradeInfo {
    RarityType rarityType = RarityType::STANDARD;
    int numberOfRequiredCardsToUnlockStriker = 0;
    int numberOfRequiredCardsToUpgradeStriker = 0;
};
BOOST_DESCRIBE_STRUCT(StrikerUpgradeInfo, (),
                      (rarityType, numberOfRequiredCardsToUnlockStriker, numberOfRequiredCardsToUpgradeStriker))

/// Every striker, and what its stats mean in play.
struct StrikerData {
    /// Null for an unknown id, which another player may well send.
    const StrikerInfo* FindStriker(int itemId) const;
    /// These two throw when the catalogue has no such entry.
    const StrikerInfo& GetStriker(int itemId) const;
    const StrikerUpgradeInfo& GetUpgradeInfo(RarityType rarity) const;

    float MaxPower(const StrikerStats& stats) const;
    float AimLength(const StrikerStats& stats) const;
    float TurnTime(const StrikerStats& stats) const;

    /// Replaces `strikerInfos` with the rows of an authoring sheet. Throws on a bad cell, changing nothing.
    void UpdateStats(std::string_view csv);

    std::vector<StrikerUpgradeInfo> strikerUpgradeInfos;
    std::vector<StrikerInfo> strikerInfos;
    /// The play values at stat 1 and at stat 10.
    core::Range powerRange;
    core::Range aimLengthRange;
    core::Range timeRange;
    /// The play values before any striker's stats apply.
    float defaultMaxPower = 0;
    float defaultAimLength = 0;
    float defaultTime = 0;
};
BOOST_DESCRIBE_STRUCT(StrikerData, (),
                      (strikerUpgradeInfos, strikerInfos, powerRange, aimLengthRange, timeRange, defaultMaxPower,
                       defaultAimLength, defaultTime))

}  // namespace game::economy
