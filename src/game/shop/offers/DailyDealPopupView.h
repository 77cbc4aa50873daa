#pragma once

#include "game/core/views/BaseView.h"
#include "game/core/views/PopUpAnimation.h"
#include "game/shop/tweens/MoveAnimation.h"

namespace game::economy {
class BaseDailyDeal;
struct Deal;
}  // namespace game::economy

namespace game::shop {

/// The daily deals over the home screen, rebuilt from their stored text whenever it opens.
class DailyDealPopupView : public core::BaseView {
public:
    static constexpr auto kLayout = "shop/DailyDealPopupView";

    explicit DailyDealPopupView(GameObject& object);

    /// Leaves out the deals whose item can no longer be rewarded.
    void FetchPreviousDeal();
    void GenerateCard(const economy::Deal& deal);

    /// The cheer for a bought card, on the item named "cardUpgrade" under `root`.
    static MoveAnimation& AddCardUpgradeAnimation(const GameObject& root);

    Ref<MoveAnimation> cardUpgradeAnimation = AddCardUpgradeAnimation(gameObject);

private:
    void OnEnable() override;
    void OnDisable() override;
    void RemoveAllChildren();
    void CopyTimer() const;

    Ref<core::PopUpAnimation> popUpAnimation = gameObject.Add<core::PopUpAnimation>();
    Widget parent{Find("dealCards")};
    Text textTimer{Find("textDealTimer")};
    std::vector<Ref<economy::BaseDailyDeal>> cards;
};

}  // namespace game::shop
