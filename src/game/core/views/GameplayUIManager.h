#pragma once

#include "game/Game.h"

namespace game::board {
class AimDemonstration;
}

namespace game::online {
class NetErrorView;
class ReconnectingView;
}  // namespace game::online

namespace game::screens {
class ChatView;
class GameOverView;
class GamePauseView;
class GameplayView;
class OptionsView;
class PucksPointInfoPanel;
class QuitView;
}  // namespace game::screens

namespace game::core {

class BaseView;

/// The match screen and its popups.
class GameplayUIManager : public Component {
public:
    static inline Ref<GameplayUIManager> Instance;

    explicit GameplayUIManager(GameObject& object);

    void CloseAllPanelsOnGameOver();
    /// Ends the aim demonstration.
    void OnResetSprite();
    // A quick-chat line, unless the player ignores chat: from the opponent in one against one, or from any player.
    void OnChatReceive(int chatIndex);
    void OnChatReceive(int chatIndex, int playerId);

    Ref<screens::GameplayView> gameplayView;
    Ref<screens::PucksPointInfoPanel> panelPucksPoints;
    Ref<screens::GameOverView> gameOverView;
    Ref<screens::GamePauseView> gamePauseView;
    Ref<screens::OptionsView> panelOptionsView;
    Ref<screens::ChatView> panelChatView;
    Ref<screens::QuitView> quitView;

    /// The physics tuning panel. Absent outside developer mode.
    Ref<BaseView> settingsView;

    Ref<board::AimDemonstration> trajAnim;

    Ref<online::NetErrorView> netErrorView;
    Ref<online::ReconnectingView> reconnectingView;

private:
    void Awake() override;
};

}  // namespace game::core
