/*
 * Recomputes at every update which arrows on either side of the handle are visible.
 */
#include "game/board/input/StrikerSliderArrowFade.h"

namespace game::board {

void StrikerSliderArrowFade::Update() {
    ShowArrows(leftSide, leftEnd);
    ShowArrows(rightSide, rightEnd);
}

void StrikerSliderArrowFade::ShowArrows(const std::vector<Widget>& arrows, const GameObject& end) const {
    const float halfLength = Distance(leftEnd.Position(), rightEnd.Position()) / 2;
    const float room = Distance(striker.Position(), end.Position()) / halfLength;
    // Room is 1 at the middle of the track. With three arrows and a threshold of 0.1, the limits
    // are about 0.23, 0.57 and 0.9.
    for (size_t i = 0; i < arrows.size(); ++i)
        arrows[i].SetActive(room > float(i + 1) / float(arrows.size()) - threshold);
}

}  // namespace game::board
