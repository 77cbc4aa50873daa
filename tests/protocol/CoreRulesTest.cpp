/*
 * Checks that the validator names the right place when one value of the game's data is bad. A
 * table pairs each change with the start of the fault it must cause, and a single loop runs
 * through it. The rows cover missing and repeated entries, numbers out of line with the rest of
 * the data, and tables that no longer fit together.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "ShippedDocument.h"

namespace {

using nlohmann::json;

TEST(Validator, RefusesWhatTheGameCouldNotPlay) {
    // `place` is a JSON pointer, while the fault writes the same path with dots and brackets:
    // "/roomData/2/roomId" is reported as "roomData[2].roomId". The two may differ where a change
    // only shows elsewhere: emptying `strikerUpgradeInfos` is reported at the `rarityType` of the
    // first striker.
    const struct {
        const char* place;
        json value;
        const char* fault;
    } cases[] = {
        {"/pucksData", nullptr, "pucksData: is missing"},
        {"/pucksData/puckInfos/3/itemId", 2, "pucksData.puckInfos[3].itemId: is used twice"},
        {"/strikerData/strikerInfos/1/itemId", 99, "strikerData.strikerInfos[1].itemId"},
        {"/strikerData/strikerInfos/7/finalStats/stateValues/0/value", 2, "strikerData.strikerInfos[7].finalStats"},
        {"/strikerData/strikerUpgradeInfos", json::array(), "strikerData.strikerInfos[0].rarityType"},
        {"/roomData/2/roomId", 3, "roomData[2].roomId"},
        {"/roomData/1/pucks2v2", 13, "roomData[1].pucks2v2"},
        {"/roomData/0/keyProbablilities/0/probabilityOfKey", 1, "roomData[0].keyProbablilities: expected chances"},
        {"/initialData/initilInventoryData", "99$8$1@0$8@@1&", "initialData.initilInventoryData"},
        {"/initialData/initilInventoryData", "0$8$1@@@1&", "initialData.initilInventoryData"},
        {"/KeyRewardData/keyRoomRewardInfos/0/roomId", 5, "KeyRewardData.keyRoomRewardInfos: expected a table"},
        {"/KeyRewardData/keyRoomRewardInfos/1/rewardInfos/0/rewardProbabilities",
         json::parse(R"([{"rewardIndex": 12, "rewardProbability": 100}])"),
         "KeyRewardData.keyRoomRewardInfos[1].rewardInfos[0]: expected a striker"},
        {"/chestServerData/chestRewardGenerationData/0/rewardGenerationDatas/0/probabilityOfReward", 99,
         "chestServerData.chestRewardGenerationData[0].rewardGenerationDatas[0]: expected coins"},
        {"/chestServerData/chestRewardGenerationData/1/rewardGenerationDatas/0/amountProbabilityDatas/1/amountOfReward",
         1, "chestServerData.chestRewardGenerationData[1].rewardGenerationDatas[0].amountProbabilityDatas[1]"},
        {"/chestServerData/chestRewardGenerationData/3/numberOfRewardsToGive", 6,
         "chestServerData.chestRewardGenerationData[3].numberOfRewardsToGive"},
        {"/chestServerData/keyMultiplier", 0, "chestServerData.keyMultiplier"},
        {"/chestServerData/numberOfHoursToResetChests", 1440, "chestServerData.numberOfHoursToResetChests"},
        {"/serverStoreDeals/strikerUpgradeMaxCost/1", 0, "serverStoreDeals.strikerUpgradeMaxCost[1]"},
    };
    for (const auto& [place, value, fault] : cases) {
        // Only the start has to match, so a row may give just the path and leave the wording open.
        // No fault at all fails the row too. A failure prints the place, and the remaining rows
        // still run.
        EXPECT_THAT(protocol::testing::FaultWith(place, value), testing::Optional(testing::StartsWith(fault))) << place;
    }
}

}  // namespace
