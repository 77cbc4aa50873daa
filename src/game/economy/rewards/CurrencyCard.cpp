/*
 * Shows and grants a coin or gem reward, taking any type other than GEMS for coins.
 */
#include "game/economy/rewards/CurrencyCard.h"

#include "game/core/login/UserHandler.h"
#include "game/core/text/LocalizationManager.h"

namespace game::economy {

void CurrencyCard::Init(const BaseRewardData& data) {
    // Comes first because it fills in rewardType and quantityOfReward, which are read below.
    BaseReward::Init(data);
    const bool isGems = rewardType == core::RewardType::GEMS;
    Widget(gameObject).Set("gems", isGems);
    itemName.SetText(core::LocalizationManager::GetTranslation(isGems ? "Gems" : "Coins"));
    amountText.SetText(fmt::format("+{}", quantityOfReward));
}

void CurrencyCard::OnClaim() {
    const bool isGems = rewardType == core::RewardType::GEMS;
    // One of the two changes is always 0: 50 gems go in as 0 and 50.
    core::UserHandler::Instance->UpdateCoinsAndGemsData(isGems ? 0 : quantityOfReward, isGems ? quantityOfReward : 0,
                                                        false);
}

}  // namespace game::economy
