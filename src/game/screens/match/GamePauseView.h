#pragma once

#include "game/screens/match/MatchPopup.h"

namespace game::screens {

/// Resume, options or leave. The match and its turn timer go on underneath.
class GamePauseView : public MatchPopup {
public:
    static constexpr auto kLayout = "screens/GamePauseView";

    explicit GamePauseView(GameObject& object);

    void ShowView() override;
    /// Gives up the match, once the quit dialog has been confirmed. Online it counts as a loss.
    void Leave();

    void RegisterOnPauseAction(Action action) { actionToCall = std::move(action); }
    void DeregisterOnPauseAction() { actionToCall = {}; }

private:
    void OnResume();
    void OnOptions();
    void OnLeave();

    /// As it was when the popup opened.
    bool isOnline = false;
    bool hasLeft = false;
};

}  // namespace game::screens
