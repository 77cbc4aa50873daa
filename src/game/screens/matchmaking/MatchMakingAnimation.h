#pragma once

#include "game/Game.h"

namespace game::screens {

/// The reel of faces that runs in an empty seat while the search is on.
class MatchMakingAnimation : public Component {
public:
    /// `frame` throbs with the reel.
    MatchMakingAnimation(GameObject& object, GameObject& frame) : Component(object), mainBox(frame) {}

    void StartScrollingAnimation() { Restart(scrolling, Scroll()); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void ScanAndAssign();
    Routine Scroll();

    Widget mainBox;
    Widget scroll{Find("scroll")};
    std::vector<Image> profileImages = gameObject.FindAll<Image>("profileImage");
    RoutineHandle scrolling;
};

}  // namespace game::screens
