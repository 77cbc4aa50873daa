#pragma once

#include "game/Game.h"

namespace game::shop {
class AnimateScaleWithCurve;
class TwoVsTwoTurnChangeAnimation;
}  // namespace game::shop

namespace game::screens {

class PlayerMessageView;
class TurnIndicator;

/// The widgets of one seat on a team panel.
struct PlayerItemView {
    PlayerItemView(GameObject& seat, GameObject& bubble);

    /// Chat lines are routed by it.
    int playerId = 0;
    Ref<PlayerMessageView> chatView;
    Ref<TurnIndicator> imageTimerFill;
    Ref<shop::AnimateScaleWithCurve> playerProfileScaleAnimation;
    /// Only in the two-against-two layout.
    Ref<shop::TwoVsTwoTurnChangeAnimation> twoVsTwoTurnChangeAnimation;
    Text textPlayerName;
    Image imageProfilePic;
    Widget goXp;
    Text textXpLevel;
};

}  // namespace game::screens
