/*
 * Puts bad values into the shipped configuration one at a time and checks that the validator's
 * answer starts with the path of the expected fault, and in some rows with its wording too. A
 * second part edits the whole document by hand, because its rules depend on several values at
 * once. Both parts start from a freshly parsed copy of the shipped asset, so no change carries
 * over from one case to the next, and a change to that asset can alter what a row tests.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "ShippedDocument.h"

namespace {

using nlohmann::json;

TEST(Validator, RefusesShopRecordsThatCouldNotBeSoldOrDrawn) {
    const struct {
        // A JSON pointer, in which a list index is a plain path part:
        // /freeReward/watchAdRewardDatas/1/xp1 comes back in the fault as
        // freeReward.watchAdRewardDatas[1].xp1.
        const char* place;
        // A nullptr here becomes a JSON null in the document, unlike a nullptr in the next column.
        json value;
        // The start of the expected fault, or null where the change must be accepted. A rule that
        // spans several rows is reported at the list that holds them, as with the card amount of
        // 20, which is blamed on rewardGenerationDatas.
        const char* fault;
    } cases[] = {
        {"/premiumChestServerData/chestRewardGenerationData/2/numberOfRewardsToGive", 7,
         "premiumChestServerData.chestRewardGenerationData[2].numberOfRewardsToGive"},
        {"/premiumChestServerData/chestRewardGenerationData/0/rewardGenerationDatas/2/amountRange/x", 20,
         "premiumChestServerData.chestRewardGenerationData[0].rewardGenerationDatas: expected cards enough"},
        {"/premiumChestServerData/chestRewardGenerationData/1/guaranteedCardData/amountRange/x", 4,
         "premiumChestServerData.chestRewardGenerationData[1].guaranteedCardData.amountRange.x"},
        {"/premiumChestServerData/chestRewardGenerationData/1/rewardGenerationDatas/1/rewardType", 0,
         "premiumChestServerData.chestRewardGenerationData[1].rewardGenerationDatas: expected a row each"},
        {"/freeReward/watchAdRewardDatas/1/xp1", 7, "freeReward.watchAdRewardDatas[1].xp1"},
        {"/freeReward/watchAdRewardDatas/2/rewards/4", nullptr, "freeReward.watchAdRewardDatas[2].rewards[4]"},
        {"/freeReward/watchAdRewardDatas/0/rewards/0/typeOfReward", 6,
         "freeReward.watchAdRewardDatas[0].rewards[0].typeOfReward"},
        {"/freeReward/adRewardCycleResetTime", 1440, "freeReward.adRewardCycleResetTime"},
        {"/serverDailyDeal/time2", "08:59", "serverDailyDeal.time2: expected a time later than time1"},
        {"/serverDailyDeal/time1", "9 o'clock", "serverDailyDeal.time1: expected a time of day"},
        {"/serverDailyDeal/strikerLocked/1", 20, "serverDailyDeal.strikerLocked[1]"},
        {"/serverDailyDeal/puckLocked/0", 0, "serverDailyDeal.puckLocked[0]"},
        {"/serverDailyDeal/priceToAdd/2", 7, "serverDailyDeal.priceToAdd[2]"},
        {"/limitedTimeOfferServerData/offerEndTime", "31-02-2030 23:59:59",
         "limitedTimeOfferServerData.offerEndTime: expected a date"},
        {"/limitedTimeOfferServerData/offerInfos/0/offerId", 3,
         "limitedTimeOfferServerData.offerInfos[0].offerId: expected an item that is not in the shop"},
        {"/limitedTimeOfferServerData/offerInfos/1/offerId", 10, "limitedTimeOfferServerData.offerInfos[1].offerId"},
        {"/limitedTimeOfferServerData/offerInfos/0/isActive", false, nullptr},
    };
    for (const auto& [place, value, fault] : cases) {
        if (!fault) {
            EXPECT_EQ(protocol::testing::FaultWith(place, value), std::nullopt) << place;
            continue;
        }
        // Optional fails when the validator finds no fault at all, and StartsWith leaves the rest
        // of the wording free.
        EXPECT_THAT(protocol::testing::FaultWith(place, value), testing::Optional(testing::StartsWith(fault))) << place;
    }

    json document = protocol::testing::ShippedDocument();
    // The table showed that one inactive offer is accepted. With every offer inactive the section
    // itself is at fault.
    for (json& offer : document["limitedTimeOfferServerData"]["offerInfos"]) offer["isActive"] = false;
    EXPECT_THAT(protocol::FindConfigurationFault(document.dump()),
                testing::Optional(testing::StartsWith("limitedTimeOfferServerData: expected an active offer")));
    // The offers are still all inactive here, so this also shows that isOn being false lifts that
    // rule, along with the need for an end date. The daily deal has no such flag in this test: an
    // empty time1 switches it off.
    document["limitedTimeOfferServerData"]["isOn"] = false;
    document["limitedTimeOfferServerData"]["offerEndTime"] = "";
    document["serverDailyDeal"]["time1"] = "";
    EXPECT_EQ(protocol::FindConfigurationFault(document.dump()), std::nullopt) << "both switched off";
}

}  // namespace
