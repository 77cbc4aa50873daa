#pragma once

#include "game/screens/match/MatchPopup.h"

namespace game::screens {

/// The settings that can change during a match.
class OptionsView : public MatchPopup {
public:
    static constexpr auto kLayout = "screens/OptionsView";

    explicit OptionsView(GameObject& object);

private:
    void OnEnable() override;
    void Win();
    void Lose();

    Toggle toggleSound{Find("toggleSound")};
    Toggle toggleChat{Find("toggleChat")};
    Toggle toggleStriker{Find("toggleStriker")};
};

}  // namespace game::screens
