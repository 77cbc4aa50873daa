#pragma once

#include "game/core/views/BaseView.h"

namespace game::screens {

/// A developer's panel that starts free-style matches from typed numbers.
class FreeStyleModesView : public core::BaseView {
public:
    static constexpr auto kLayout = "screens/FreeStyleModesView";

    explicit FreeStyleModesView(GameObject& object);

private:
    void OnPlay();
    void OnFreeStylePractise();
    void OnFreeStyleAI();
    void OnFreeStyle1v1();

    InputField coinCount{Find("coinCount")};
    InputField gameMode{Find("gameMode")};
    InputField aiDifficulty{Find("aiDifficulty")};
    InputField modeIndex{Find("modeIndex")};
    InputField roomId{Find("roomId")};
};

}  // namespace game::screens
