#pragma once

#include "game/Game.h"

namespace game::core {

/// The match screen and its popups.
class GameplayUIManager : public Component {
public:
    static inline Ref<GameplayUIManager> Instance;

    explicit GameplayUIManager(GameObject& object);

    // TODO(screens): gameplayView, gameOverView, gamePauseView, panelOptionsView, panelChatView, quitView,
    // panelPucksPoints, CloseAllPanelsOnGameOver and both OnChatReceive.

    // TODO(physics): settingsView.

    // TODO(board): the aim demonstration (trajAnim, fingerSprite, animationStriker) and OnResetSprite.

    // TODO(online): netErrorView and reconnectingView.

private:
    void Awake() override;
};

}  // namespace game::core
