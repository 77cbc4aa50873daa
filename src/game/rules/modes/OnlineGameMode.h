#pragma once

#include "game/rules/modes/BaseGameMode.h"

namespace game::core {
struct PlayerProfile;
}

namespace game::screens {
class PlayerTeamView;
}

namespace game::rules {

class OnlinePlayer;

/// A match in a room. Every client runs its own, over the seats that online play has made.
class OnlineGameMode final : public BaseGameMode {
public:
    static inline Event<> onOnlineGameOver;

    explicit OnlineGameMode(GameObject& object);

    void StartGame() override;
    void EndGame(PlayerTeam* winner) override;
    void PlayAgain() override;
    void HomeFromGamePauseView() override;
    void HomeFromGameOverView() override;

    void OnAppQuit() override;
    void OnAppPause(bool state) override;
    void OnConnectionInterruption_Gameplay() override;
    void OnConnectionInterruption_UI() override;
    void SetCameraInitialRotation() override;
    bool IsMyTurn() const override;

    bool CanGeneratePlayers(const std::vector<TeamData>& teamDatas) const override;
    void GeneratePlayers(const std::vector<TeamData>& teamDatas) override;
    void RejoinGame(const RejoinGameData& rejoinGameData) override;

    /// Keeps the match going, or tells the local player to wait, when the person at that seat has dropped out.
    void OnPlayerLeft(const BasePlayer& seat);
    /// Nothing moves, and no shot or turn is about to begin: a snapshot would tell the whole story.
    bool IsSettled() const;
    /// Puts a returning player's new seat object in the empty place. The match must be settled.
    void OnRejoinPlayer(OnlinePlayer& player);

    static core::PlayerProfile GetBotProfileToGenerate(bool isGenerateGuest);
    bool IsMyPartnersTurn() const;
    void ShowPartnerTurnMessage() const;
    bool IsIncreaseAimAssistTime() const;

private:
    /// The seats in turn order, with the colour of the first one's team.
    void SeatPlayers(const std::vector<BasePlayer*>& seats, core::CoinType firstCoinType);
    void InitPlayer(BasePlayer& seat, int index, bool isRejoin);
    void TellPucksApart();
    screens::PlayerTeamView* PanelOf(const PlayerTeam& team) const;
    void GiveTurnBack(OnlinePlayer& player);
    void SwitchMasterClient() const;
    bool IsBoardAtRest() const;
    Routine FinishAbandonedShot();
    Routine ShowWaitWhenStalled();

    RoutineHandle absence;
};

}  // namespace game::rules
