#pragma once

#include "game/core/Enums.h"
#include "game/core/views/BaseView.h"

namespace game::economy {
class ChestCheatPanel;
}

namespace game::shop {
class ChestUIPanel;
}

namespace game::screens {

/// The home tab: the ways to play, the chests and the offers. It also answers the back key for the whole menu.
class HomeView : public core::BaseView {
public:
    static constexpr auto kLayout = "screens/HomeView";

    static inline PerRun<bool> isEnable;
    /// The chest timer is to slide out at the next refresh.
    static inline PerRun<bool> isShowAnim;
    /// The chest timer is to be set up again at the next refresh.
    static inline PerRun<bool> isCallOnEnable;

    explicit HomeView(GameObject& object);

    // Each opens the room selection.
    void OnPlayBlackAndWhiteCarromGame() { OnPlay(core::CarromGame::BLACK_AND_WHITE, core::GameType::OneVsOne); }
    void OnPlayDiscPool() { OnPlay(core::CarromGame::DISC_POOL, core::GameType::OneVsOne); }
    void OnPlayFreeStyle();
    void On2v2() { OnPlay(core::CarromGame::BLACK_AND_WHITE, core::GameType::TwoVsTwo); }

    void OnStaterPackClick();
    void OnDailyReward();

    /// The chests' timer has started or has been reset.
    static void ShowTimerPanelAnim(bool state);

    Widget flipperButton{Find("flipperButton")};

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void OnPlay(core::CarromGame carromGame, core::GameType gameType);
    void OnModeButtonClick();
    void OpenChestCheatPanel();

    void OnHomePanelUpdate();
    void OnFirstRefresh();
    void SetTimer(const std::string& time);
    void InitTimer();
    void OnTimerInit();

    Ref<shop::ChestUIPanel> chestUIPanel;
    Ref<economy::ChestCheatPanel> chestCheatPanel;
    bool isNewInstance = true;
};

}  // namespace game::screens
