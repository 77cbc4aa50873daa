#pragma once

#include <string_view>
#include <vector>

#include "game/economy/catalogue/BaseItemInfo.h"

namespace game::economy {

struct PuckInfo : BaseItemInfo {
    const std::vector<int>& GetChestIds() const { return chestIdToFindPuckIn; }

    int numberOfCardsRequiredToUnlockPuck = 0;
    /// The key types whose chests can hold this set, worked out from the reward tables.
    std::vector<int> chestIdToFindPuckIn;
};
BOOST_DESCRIBE_STRUCT(PuckInfo, (BaseItemInfo), (numberOfCardsRequiredToUnlockPuck))

struct PucksData {
    /// Null for an unknown id, which another player may well send.
    const PuckInfo* FindPuck(int itemId) const;
    /// Throws for an unknown id.
    const PuckInfo& GetPuck(int itemId) const;

    /// Replaces `puckInfos` with the rows of an authoring sheet. Throws on a bad cell, changing nothing.
    void UpdateStats(std::string_view csv);

    std::vector<PuckInfo> puckInfos;
};
BOOST_DESCRIBE_STRUCT(PucksData, (), (puckInfos))

}  // namespace game::economy
