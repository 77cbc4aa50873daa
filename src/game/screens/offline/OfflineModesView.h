#pragma once

#include "game/core/views/BaseView.h"
#include "game/core/views/PopUpAnimation.h"

namespace game::screens {

class FreeStyleModesView;

/// Picks a match that needs no network: two players on this device, or against the computer.
class OfflineModesView : public core::BaseView {
public:
    static constexpr auto kLayout = "screens/OfflineModesView";

    explicit OfflineModesView(GameObject& object);

    void ShowView() override;

private:
    void OnClose();
    void OnLocalModeClick();
    void OnPlayWithComputer(int difficultyMode);
    void OnPlayBlackAndWhite();
    void OnPlayPoolDisk();
    void OnPlayFreeStyle();

    Ref<core::PopUpAnimation> popUpAnimation = gameObject.Add<core::PopUpAnimation>();
    Ref<FreeStyleModesView> testPanel;
};

}  // namespace game::screens
