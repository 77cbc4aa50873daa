#pragma once

#include "engine/render/ParticleSystem.h"
#include "game/Game.h"

namespace game::shop {

/// Presents an amount of coins or gems that its caller grants. Claiming bursts them over a point and closes the panel.
class CommonCoinsAndGemRewardAnimation : public Component {
public:
    static constexpr auto kLayout = "shop/CommonCoinsAndGemRewardAnimation";

    explicit CommonCoinsAndGemRewardAnimation(GameObject& object);

    void ShowView(bool isCoin, int amount, Vec2 targetPosition);
    void HideView() { gameObject.SetActive(false); }

private:
    void OnEnable() override;
    void DoRewardAnimation();
    Routine ClaimButtonOutAnimation();
    Routine CountDecreaseAnimation();
    void ShowCount(int count) const { countText.SetText(fmt::format("x{}", count)); }

    Image rewardImage{Find("rewardImage")};
    Text countText{Find("countText")};
    Widget coinShine{Find("coinShine")};
    Widget gemShine{Find("gemShine")};
    Button claimButton{Find("buttonClaimCurrency")};
    ClipPlayer panelAnimation{gameObject};
    Ref<ParticleSystem> burst;
    int mainTotalCount = 0;
    Vec2 targetPos{0};
};

}  // namespace game::shop
