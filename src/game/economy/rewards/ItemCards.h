#pragma once

#include "game/economy/catalogue/BaseItemInfo.h"
#include "game/economy/rewards/BaseReward.h"
#include "game/shop/equipment/CardProgress.h"

namespace game::economy {

/// What the reward cards of strikers and of puck sets share: a bar that counts up, and a flourish when it is full.
class ItemCards : public BaseReward {
public:
    void Init(const BaseRewardData& data) override;
    void OnUpdateInfo() override;
    bool CheckForDuplicateReward(const CardsRewardData& other) override;

protected:
    ItemCards(GameObject& object, std::string_view adPlace);

    int ItemId() const { return cardsRewardData.cardRewardId; }
    void ShowItem(const BaseItemInfo& info, const std::vector<Sprite>& sprites);
    /// Shows the item as the player holds it now.
    virtual void UpdateShopItem() = 0;
    void FillBar(int from, int to, int required, Action onComplete);
    /// The taps are off until it ends.
    void PlayUpgradeAnimation(std::string_view captionTerm);

    shop::CardProgress progress{gameObject};

private:
    void OnAdRewardClaimed() override;
    Routine FillBarAnimation(int from, int to, int required, Action onComplete);

    ClipPlayer upgradeAnimation{Find("upgradeAnimation")};
    CardsRewardData cardsRewardData;
};

}  // namespace game::economy
