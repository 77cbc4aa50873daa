#pragma once

#include "game/core/views/BaseView.h"

namespace game::shop {
class CoinLerpAnimation;
}

namespace game::screens {

/// The player's picture, level and balances, with the ways to the profile, the shop and the settings.
class TopbarView : public core::BaseView {
public:
    static constexpr auto kLayout = "screens/TopbarView";

    explicit TopbarView(GameObject& object);

    void SetData();
    void OnAddCoins() { StartCoroutine(OpenShop(kCoinSection)); }
    void OnAddGems() { StartCoroutine(OpenShop(kGemSection)); }

    Text textCoins{Find("textCoins")};
    Text textGems{Find("textGems")};
    /// For those who grant a reward and want the balance to roll up.
    Ref<shop::CoinLerpAnimation> textCoinLerpAnimation;
    Ref<shop::CoinLerpAnimation> textGemsLerpAnimation;

private:
    static constexpr int kGemSection = 1;
    static constexpr int kCoinSection = 2;

    void OnEnable() override;
    void OnDisable() override;
    Routine OpenShop(int section);
    static void OnShowProfile();
    static void OnSettings();

    Image imagePlayerProfile{Find("imagePlayerProfile")};
};

}  // namespace game::screens
