/*
 * Takes typed numbers when play is pressed and hands them to one of three starters, for local,
 * computer or online play.
 */
#pragma once

#include "game/core/Enums.h"
#include "game/core/views/BaseView.h"

namespace game::screens {

/// A developer's panel that starts free-style matches from typed numbers.
class FreeStyleModesView : public core::BaseView {
public:
    static constexpr auto kLayout = "screens/FreeStyleModesView";

    explicit FreeStyleModesView(GameObject& object);

private:
    void OnPlay();
    void OnFreeStylePractise(int coins, core::FreeStyleMode mode);
    void OnFreeStyleAI(int coins, core::FreeStyleMode mode);
    void OnFreeStyle1v1(int coins, core::FreeStyleMode mode);

    InputField coinCount{Find("coinCount")};
    InputField gameMode{Find("gameMode")};
    // Read for computer matches only.
    InputField aiDifficulty{Find("aiDifficulty")};
    InputField modeIndex{Find("modeIndex")};
    // Read for online matches only; it must name a room that RoomManager can find.
    InputField roomId{Find("roomId")};
};

}  // namespace game::screens
