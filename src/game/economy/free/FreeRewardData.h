#pragma once

#include <vector>

#include <boost/describe.hpp>

namespace game::economy {

/// The keys are in the order of `KeyType`.
BOOST_DEFINE_ENUM_CLASS(FreeRewardType, COINS, GEMS, BRONZE_KEY, SILVER_KEY, GOLD_KEY, EPIC_KEY)

struct AdRewardData {
    bool IsKey() const { return typeOfReward >= FreeRewardType::BRONZE_KEY; }
    int KeyIndex() const { return static_cast<int>(typeOfReward) - static_cast<int>(FreeRewardType::BRONZE_KEY); }

    /// A key reward is one key, whatever this says.
    int amountOfReward = 0;
    FreeRewardType typeOfReward = FreeRewardType::COINS;
};
BOOST_DESCRIBE_STRUCT(AdRewardData, (), (amountOfReward, typeOfReward))

/// The ladder of the experience levels `xp1` to `xp2`.
struct WatchAdRewardData {
    int xp1 = 0;
    int xp2 = 0;
    std::vector<AdRewardData> rewards;
};
BOOST_DESCRIBE_STRUCT(WatchAdRewardData, (), (xp1, xp2, rewards))

/// Times are in minutes.
struct FreeRewardData {
    int numberOfFreeCoinsToGive = 0;
    int freeCoinsCycleResetTime = 0;
    int incerementalAmountOfFreeCoins = 0;
    std::vector<WatchAdRewardData> watchAdRewardDatas;
    int adRewardCycleResetTime = 0;
};
BOOST_DESCRIBE_STRUCT(FreeRewardData, (),
                      (numberOfFreeCoinsToGive, freeCoinsCycleResetTime, incerementalAmountOfFreeCoins,
                       watchAdRewardDatas, adRewardCycleResetTime))

}  // namespace game::economy
