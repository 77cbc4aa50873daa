/*
 * Declares the card for a currency reward, which has no bar to fill and therefore gives the taps
 * back as soon as it is updated.
 */
#pragma once

#include "game/economy/rewards/BaseReward.h"

namespace game::economy {

/// Coins or gems.
class CurrencyCard : public BaseReward {
public:
    static constexpr auto kLayout = "economy/CurrencyCard";

    explicit CurrencyCard(GameObject& object) : BaseReward(object, "currency_card_reward") {}

    void Init(const BaseRewardData& data) override;
    void OnClaim() override;
    void OnUpdateCard() override { SetTapButtonState(true); }
};

}  // namespace game::economy
