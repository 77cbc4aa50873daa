#pragma once

#include "game/core/views/BaseView.h"

namespace game::shop {
class ShopView;
}

namespace game::screens {

class BottomButtonAnimation;
class ClanView;

/// The menu's shell: five pages side by side over the tab bar.
class MainView : public core::BaseView {
public:
    static constexpr auto kLayout = "screens/MainView";

    static constexpr int kFriendsTab = 0;
    static constexpr int kEquipmentTab = 1;
    static constexpr int kHomeTab = 2;
    static constexpr int kShopTab = 3;
    static constexpr int kClanTab = 4;

    explicit MainView(GameObject& object);

    /// Opens on the home tab, with the top bar.
    void ShowView() override;
    /// Leaves the top bar as it is.
    void HideView() override;

    /// Asks for a new-item badge on a tab. It appears when the menu next shows or refreshes.
    static void SetPanelPrompt(int panel) { panelToPrompt = panel; }
    void CheckForPanelPrompt();

    Ref<BottomButtonAnimation> bottomBar;
    Ref<ClanView> clanView;

    Ref<shop::ShopView> panelShopView;

private:
    static constexpr int kNoPrompt = -1;
    static inline PerRun<int> panelToPrompt{kNoPrompt};

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};

}  // namespace game::screens
