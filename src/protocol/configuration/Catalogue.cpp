/*
 * Reads the item lists and rooms of the configuration document for rules that refer to them. The
 * counts serve as upper bounds for ids elsewhere, which holds only because CheckItems makes item
 * ids dense.
 */
#include "protocol/configuration/Catalogue.h"

#include <set>

namespace protocol {

std::vector<Field> CheckItems(const Field& list) {
    std::vector<Field> items = list.Items(1);
    std::set<int> ids;
    for (const Field& item : items) {
        const Field id = item["itemId"];
        // With three entries the ids must be 0, 1 and 2 in any order: the range and the ban on
        // repeats together leave no gap.
        id.Require(ids.insert(id.Int(0, static_cast<int>(items.size()) - 1)).second, "is used twice");
        item["name"].Require(!item["name"].Text().empty(), "is empty");
        item["rarityType"].Int(0, kRarityCount - 1);
        if (const auto isInShop = item.Optional("isInShop")) isInShop->Bool();
    }
    return items;
}

int StrikerCount(const Field& document) {
    // An empty list throws, so the count is at least 1 and "count - 1" is a valid last id.
    return static_cast<int>(document["strikerData"]["strikerInfos"].Items(1).size());
}

int PuckCount(const Field& document) {
    return static_cast<int>(document["pucksData"]["puckInfos"].Items(1).size());
}

std::optional<std::string> FindKeyTableWith(const Field& document, int rewardType, int itemId) {
    for (const Field& key : document["KeyRewardData"]["keyRoomRewardInfos"].Items()) {
        for (const Field& table : key["rewardInfos"].Items()) {
            if (table["rewardType"].Int() != rewardType) continue;
            for (const Field& row : table["rewardProbabilities"].Items()) {
                if (row["rewardIndex"].Int() == itemId) return key["name"].Text();
            }
        }
    }
    return std::nullopt;
}

int RoomCount(const Field& document) {
    return static_cast<int>(document["roomData"].Items(1).size());
}

}  // namespace protocol
