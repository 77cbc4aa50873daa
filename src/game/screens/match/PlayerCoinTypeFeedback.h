/*
 * A popup with one entry point, which sets the puck picture and starts the coroutine that later
 * fills in the text and hides the popup again.
 */
#pragma once

#include "game/core/views/PopUpAnimation.h"

namespace game::screens {

/// Tells the player their colour and who starts.
class PlayerCoinTypeFeedback : public Component {
public:
    static constexpr auto kLayout = "screens/PlayerCoinTypeFeedback";

    using Component::Component;

    // The index picks a sprite from the asset manager's tempPuckSprites.
    void Show(int puckIndex);

private:
    Routine AnnounceStarter();

    Image imageCoinType{Find("imageCoinType")};
    Text textTuenInfo{Find("textTuenInfo")};
    Ref<core::PopUpAnimation> popUpAnimation =
        gameObject.Add<core::PopUpAnimation>(core::PopUpMotion::Slide({-400, 0}, false));
};

}  // namespace game::screens
