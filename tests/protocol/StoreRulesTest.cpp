/*
 * Checks the validator's rules for packs and advertising settings by changing one value of the
 * shipped configuration per row and comparing the start of the fault. Several rules tie two
 * sections together, so the fault may name another field than the one changed.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "ShippedDocument.h"

namespace {

using nlohmann::json;

TEST(Validator, RefusesPacksThatCouldNotBeDelivered) {
    json tooManyPacks = json::array();
    // The nested braces build a JSON object from pairs of key and value. Each of the 18 packs has
    // the same plain values, and the fault expected below names the list IAPItems rather than an
    // entry in it.
    for (int i = 0; i < 18; ++i) tooManyPacks.push_back({{"value", 1}, {"oldValue", 0}, {"offer", 0}});
    // Putting index 12 or 13 among a chest's rewards is reported at the pack or offer that names
    // the item, not at the chest. Likewise, pointing noAdsPack at puck 2 is reported at that
    // puck's card count.
    const struct {
        const char* place;
        json value;
        const char* fault;
    } cases[] = {
        {"/starterPack/strikerId", 3, "starterPack.strikerId: names an item that is also sold in the shop"},
        {"/KeyRewardData/keyRoomRewardInfos/0/rewardInfos/0/rewardProbabilities/1/rewardIndex", 12,
         "starterPack.strikerId: names an item that a chest can hold"},
        {"/starterPack/strikerId", 14, "starterPack.strikerId"},
        {"/starterPack/defaultPrice", 0, "starterPack.defaultPrice"},
        {"/KeyRewardData/keyRoomRewardInfos/0/rewardInfos/0/rewardProbabilities/0/rewardIndex", 13,
         "limitedTimeOfferServerData.offerInfos[0].offerId: names an item that a chest can hold"},
        {"/noAdsPack/puckId", 2, "pucksData.puckInfos[2].numberOfCardsRequiredToUnlockPuck: expected 1"},
        {"/pucksData/puckInfos/8/isInShop", true, "noAdsPack.puckId: names an item that is also sold in the shop"},
        {"/IAPItems", tooManyPacks, "IAPItems"},
        {"/IAPItems/0/offer", 101, "IAPItems[0].offer"},
        {"/contextualIAPPack/0/currencyType", 2, "contextualIAPPack[0].currencyType"},
        {"/contextualIAPPack/1/value", 0, "contextualIAPPack[1].value"},
        {"/adDataModalDefault/adShow", 3, "adDataModalDefault.adShow"},
        {"/adDataModalIndia/continuousGameCount", -2, "adDataModalIndia.continuousGameCount"},
        {"/adDataModalIndia/probGems", 11, "adDataModalIndia.probGems"},
    };
    for (const auto& [place, value, fault] : cases) {
        // Optional also demands that there is a fault, so a row whose change is accepted fails
        // here.
        EXPECT_THAT(protocol::testing::FaultWith(place, value), testing::Optional(testing::StartsWith(fault))) << place;
    }
}

}  // namespace
