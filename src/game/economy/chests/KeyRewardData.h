#pragma once

#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/economy/inventory/Key.h"

namespace game::economy {

struct RewardProbability {
    /// An item id.
    int rewardIndex = 0;
    /// In percent.
    float rewardProbability = 0;
};
BOOST_DESCRIBE_STRUCT(RewardProbability, (), (rewardIndex, rewardProbability))

struct RewardInfo {
    core::RewardType rewardType = core::RewardType::STRIKER_CARDS;
    std::vector<RewardProbability> rewardProbabilities;
};
BOOST_DESCRIBE_STRUCT(RewardInfo, (), (rewardType, rewardProbabilities))

struct KeyRoomRewardInfo {
    /// A label for the authors.
    std::string name;
    core::KeyType keyType = core::KeyType::BRONZE;
    int roomId = 0;
    std::vector<RewardInfo> rewardInfos;
};
BOOST_DESCRIBE_STRUCT(KeyRoomRewardInfo, (), (name, keyType, roomId, rewardInfos))

/// Which cards a key can bring, by its type and the tier in which it was won.
struct KeyRewardData {
    /// Null when the key has no table of that kind.
    const RewardInfo* FindTable(Key key, core::RewardType rewardType) const;
    /// The tier of any one of the type's tables, for keys that no match gave.
    std::optional<int> DrawRoom(core::KeyType keyType) const;
    /// The key types whose tables name the item, without repeats.
    std::vector<int> KeyTypesOf(core::RewardType rewardType, int itemId) const;

    std::vector<KeyRoomRewardInfo> keyRoomRewardInfos;
};
BOOST_DESCRIBE_STRUCT(KeyRewardData, (), (keyRoomRewardInfos))

}  // namespace game::economy
