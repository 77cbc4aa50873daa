/*
 * Prices a shop chest and opens it, either for gems or for a purchase whose rewards were drawn
 * earlier. Both ways raise the chest count first and end in Open, which logs the opening, hands
 * the rewards to the claim view and saves. The save comes last so that it covers the count and the
 * gems paid.
 */
#include "game/economy/premium/BaseShopChest.h"

#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/views/CommonUIManager.h"
#include "game/economy/inventory/InventoryDataConverter.h"
#include "game/services/telemetry/FlurryManager.h"
#include "game/shop/reveal/RewardsClaimView.h"

namespace game::economy {
namespace {

using core::DataManager;
using core::UserHandler;

void Open(ShopChestType type, bool isOpenAnother, const RewardList& rewards) {
    const core::ZaridePlayerData& record = DataManager::Instance->zaridePlayerData;
    services::FlurryManager::LogEvent("Shop_Premium_Chest", {{"Xp_Level", record.xpLevel},
                                                             {"Player_Game_No", record.totalGames},
                                                             {"Chest_Type", type},
                                                             {"Open_Another", isOpenAnother}});
    core::CommonUIManager::Instance->rewardsClaimView->OnRewardsClaim(rewards, type);
    InventoryDataConverter::Instance->SetInventoryData();
    UserHandler::Instance->SaveZarideData();
}

}  // namespace

// Another opening costs the discounted price, with the fraction cut off: 99 gems at 10 percent off
// gives 89.1 and so 89. The first opening costs the full price even when a discount is set.
int BaseShopChest::GetPrice(bool isOpenAnother) const {
    const int price = chestRewardGenerationData.numberOfGemsToUnlockChest;
    if (!isOpenAnother) return price;
    const float share = static_cast<float>(100 - chestRewardGenerationData.openAnotherDiscountInPerc) / 100.0f;
    return static_cast<int>(share * static_cast<float>(price));
}

bool BaseShopChest::IsChestOpenable(bool isOpenAnother) const {
    return DataManager::Instance->zaridePlayerData.gems >= GetPrice(isOpenAnother);
}

// With too few gems nothing is counted, charged or drawn. The price goes in as a negative change
// of gems, beside a change of 0 coins.
void BaseShopChest::OnClaimWithGems(bool isOpenAnother) const {
    if (!IsChestOpenable(isOpenAnother)) return;
    ++DataManager::Instance->zaridePlayerData.chestOpen;
    UserHandler::Instance->UpdateCoinsAndGemsData(0, -GetPrice(isOpenAnother), false);
    Open(shopChestType, isOpenAnother, chestRewardGenerationData.GetRewardsData());
}

void BaseShopChest::OnClaimWithIAP(bool isOpenAnother, const RewardList& rewards) const {
    ++DataManager::Instance->zaridePlayerData.chestOpen;
    Open(shopChestType, isOpenAnother, rewards);
}

}  // namespace game::economy
