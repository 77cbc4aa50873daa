/*
 * Collects the widgets of one seat and adds the components that animate them. The bubble is passed
 * separately because it is not looked up under the seat.
 */
#include "game/screens/match/PlayerItemView.h"

#include "game/screens/match/PlayerMessageView.h"
#include "game/screens/match/TurnIndicator.h"
#include "game/shop/results/TwoVsTwoTurnChangeAnimation.h"
#include "game/shop/tweens/AnimateScaleWithCurve.h"

namespace game::screens {

PlayerItemView::PlayerItemView(GameObject& seat, GameObject& bubble)
    : chatView(bubble.Add<PlayerMessageView>()),
      imageTimerFill(seat.Find("imageTimerFill").Add<TurnIndicator>()),
      textPlayerName(seat.Find("textPlayerName")),
      imageProfilePic(seat.Find("imageProfilePic")),
      goXp(seat.Find("goXp")),
      textXpLevel(seat.Find("textXpLevel")) {
    const shop::AnimateScaleWithCurve::Settings pop{
        .startSize = Vec2(1), .endSize = Vec2(1.12f), .speed = 2.5f, .animationCurve = ease::Pulse()};
    playerProfileScaleAnimation = seat.Find("profile").Add<shop::AnimateScaleWithCurve>(pop, false);
    // Only a layout whose seat has this object gets the turn-change animation; elsewhere the
    // reference stays empty. The animation is given the turn indicator, which the initialiser list
    // has already created.
    if (seat.TryFind("activeBg"))
        twoVsTwoTurnChangeAnimation = seat.Add<shop::TwoVsTwoTurnChangeAnimation>(*imageTimerFill);
}

}  // namespace game::screens
