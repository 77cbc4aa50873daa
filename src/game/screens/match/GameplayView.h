#pragma once

#include "game/core/views/BaseView.h"

namespace game::board {
class AimAssistView;
class InputButtonUI;
class StrikerPowerView;
}  // namespace game::board

namespace game::core {
class PopUpAnimation;
}

namespace game::rules {
class PlayerTeam;
}

namespace game::screens {

class CoinPocketFeedbackView;
class GameCompleteView;
class InGameMessageView;
class PlayerCoinTypeFeedback;
class PlayerTeamView;
class PlayerTeamView2v2;
class PopupGameplayMassage;

/// The head-up display of a match: the team panels, the buttons, and the messages that the rules show.
class GameplayView : public core::BaseView {
public:
    static constexpr auto kLayout = "screens/GameplayView";

    explicit GameplayView(GameObject& object);

    void ShowView() override;

    // One of these is called before the teams are bound to their panels.
    void ActivateFor1v1();
    void ActivateFor2v2();

    void UpdateScore();
    /// Shows the winner banner and, online, notes the result so that it is booked even if the game stops now.
    void DisplayWinner(const rules::PlayerTeam* winnerTeam, bool isMeWin);
    /// Shows a quick-chat line over the seat of that player.
    void ShowMessage(int chatIndex, int playerId);
    void OnPause();

    /// The panels of the active layout; the local player's team has the first.
    std::vector<Ref<PlayerTeamView>> playerTeamViews;
    std::vector<Ref<PlayerTeamView>> playerTeamViews1v1;
    std::vector<Ref<PlayerTeamView>> playerTeamViews2v2;
    Ref<PlayerTeamView2v2> playerTeamView2V2;

    Ref<board::InputButtonUI> inputButton;
    /// The placement slider.
    Ref<board::StrikerPowerView> strikerPowerView;
    Ref<board::AimAssistView> aimAssistView;

    Ref<CoinPocketFeedbackView> coinPocketFeedbackView;
    /// The hint box.
    Ref<PopupGameplayMassage> objPopupBox;
    Ref<PopupGameplayMassage> outOfGemsPopUp;
    Ref<InGameMessageView> panelInGameMessageView;
    Ref<PlayerCoinTypeFeedback> playerCoinTypeFeedback;
    Ref<GameCompleteView> panelGameCompleteView;
    Ref<core::PopUpAnimation> goWaitingForPlayer;

    Widget goPause{Find("buttonPause")};
    Widget goChat{Find("buttonChat")};

    /// The share of the turn's time that is left.
    float remaingTurnTime = 0;

private:
    void Update() override;
    void Init();
    void ShowTitle();
    void AddDeveloperTools();
    void OnChat();
    void OnSettingsOpen();

    Widget go1v1{Find("go1v1")};
    Widget go2v2{Find("go2v2")};
};

}  // namespace game::screens
