/*
 * Declares the reward card for a puck set, which needs only two remembered values between the
 * grant and its show.
 */
#pragma once

#include "game/economy/rewards/ItemCards.h"

namespace game::economy {

class PuckCards : public ItemCards {
public:
    static constexpr auto kLayout = "economy/PuckCards";

    explicit PuckCards(GameObject& object) : ItemCards(object, "puck_card_reward") {}

    void Init(const BaseRewardData& data) override;
    void OnClaim() override;
    void OnUpdateCard() override;

private:
    void UpdateShopItem() override;
    int GetRequiredCardsToUnlock() const;

    // As they were just before the grant; OnClaim sets both.
    int oldCards = 0;
    bool wasUnlocked = false;
};

}  // namespace game::economy
