#pragma once

#include "game/Game.h"

namespace game::board {

/// Shows the slider's arrows towards an end for as long as the handle has room to move that way.
class StrikerSliderArrowFade final : public Component {
public:
    using Component::Component;

    /// How far short of its share of the way to an end each arrow stays: the last arrow goes once the handle has less
    /// than 1 - threshold of half the track left that way.
    float threshold = 0.1f;

private:
    void Update() override;
    void ShowArrows(const std::vector<Widget>& arrows, const GameObject& end) const;

    std::vector<Widget> leftSide = gameObject.FindAll<Widget>("leftArrow");
    std::vector<Widget> rightSide = gameObject.FindAll<Widget>("rightArrow");
    GameObject& leftEnd = Find("leftEnd");
    GameObject& rightEnd = Find("rightEnd");
    GameObject& striker = Find("sliderHandle");
};

}  // namespace game::board
