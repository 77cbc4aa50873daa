/*
 * Declares the leave question, whose showing and hiding both go through a pop-up animation on the
 * same object.
 */
#pragma once

#include "game/core/views/BaseView.h"
#include "game/core/views/PopUpAnimation.h"

namespace game::screens {

/// Asks before the player leaves the game or a match.
class QuitView : public core::BaseView {
public:
    enum class Leaves { Game, Match };

    static constexpr auto kLayout = "screens/QuitView";

    QuitView(GameObject& object, Leaves leaves);

    void ShowView() override { popUpAnimation->ShowView(); }
    void HideView() override { popUpAnimation->HideView(); }

private:
    void HideView_UI();
    void OnButtonClick_LeaveGame();
    void OnButtonClick_Leave();

    // Added while the members are initialised, so it exists before the constructor body and before
    // ShowView or HideView can use it.
    Ref<core::PopUpAnimation> popUpAnimation = gameObject.Add<core::PopUpAnimation>();
};

}  // namespace game::screens
