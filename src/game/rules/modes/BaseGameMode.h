#pragma once

#include "game/Game.h"
#include "game/core/Enums.h"

namespace game::board {
class Striker;
}

namespace game::rules {

class BaseCarromGame;
class BasePlayer;
class PlayerTeam;
struct RejoinGameData;
struct TeamData;
struct TurnData;

/// What the next handshake in an online room is for.
enum class AttemptType { NEW, PLAY_AGAIN, NONE };

/// Runs a match: the teams and seats, the turn order, the turn timer and the end. A controller outlives its matches.
class BaseGameMode : public Component {
public:
    BaseGameMode(GameObject& object, core::GameMode gameMode);
    ~BaseGameMode() override;

    // ---- The life of a match

    /// An override builds the teams and seats and then calls this.
    virtual void StartGame();
    /// Acts once in a match; an override tests `IsMatchRunning` before it does anything of its own.
    virtual void EndGame(PlayerTeam* winner);
    virtual void PlayAgain();
    virtual void HomeFromGamePauseView();
    virtual void HomeFromGameOverView();
    /// Forgets the match and stops everything that it had started.
    virtual void ResetData();
    /// Switches the input off and drops the teams and seats.
    void OnBackToHome();

    virtual void OnAppQuit() {}
    virtual void OnAppPause(bool state);
    virtual void OnConnectionInterruption_Gameplay() {}
    virtual void OnConnectionInterruption_UI() {}
    virtual void SetCameraInitialRotation();

    // ---- Snapshots

    virtual TurnData GetCurrentTurnData() const;
    /// By `BasePlayer::GetPlayerID`. Online, id 0 stands for the seat that was empty when the snapshot was written.
    virtual BasePlayer* GetPlayer(int id) const;
    /// Lets a controller take the time since the snapshot off the turn.
    virtual float GetRemainingTime(float currentTime) const { return currentTime; }
    /// Whether `GeneratePlayers` could seat these teams, which are well formed.
    virtual bool CanGeneratePlayers(const std::vector<TeamData>& /*teamDatas*/) const { return true; }
    virtual void GeneratePlayers(const std::vector<TeamData>& /*teamDatas*/) {}
    virtual void RejoinGame(const RejoinGameData& rejoinGameData);
    /// Drops the saved room or match and opens the menu.
    virtual void OnRejoinFailed();

    // ---- Turn order

    PlayerTeam* GetCurrentPlayerTeam() const;
    PlayerTeam* GetCurrentPlayerOpponentTeam() const;
    /// The place of the seat on turn within its team.
    int GetPlayerTeamIndex() const { return currentPlayerIndex > 1 ? 1 : 0; }
    /// Moves `currentPlayerIndex` on. The answer is null for an empty seat.
    BasePlayer* GetNextPlayer();
    void SetCurrentPlayer(BasePlayer* player);
    /// Gives the turn to a seat, empty or not, without starting it.
    void SetCurrentSeat(int index);
    BasePlayer* GetOpponentPlayer() const;
    BasePlayer* GetOpponentPlayer(const BasePlayer* player) const;
    PlayerTeam* GetOpponentTeam(const PlayerTeam* playerTeam) const;
    /// -1 for a team of another match.
    int GetTeamIndex(const PlayerTeam* playerTeam) const;
    bool IsMeWin() const;
    /// Whether somebody at this device is on turn.
    virtual bool IsMyTurn() const;
    /// This is the current controller, and its match has neither ended nor been left.
    bool IsMatchRunning() const;
    bool IsPauseTimeAllowed() const;
    float GetTimeSinceGameStart() const;

    // ---- Turn timer

    /// `time` is the share of the turn that counts as used.
    void StartTimer(float time, PlayerTeam* team);
    /// With `iTime` seconds left.
    void ResumeTimer(float iTime, PlayerTeam* team);
    /// False only when `isStrict` and no timer was running.
    bool StopTimer(bool isStrict = false);
    void SetTimerPause(bool isPaused) { isTimerPaused = isPaused; }
    float GetRemainingTime() const;
    /// Gives the time that the aim help earns, keeping the used share so that the ring does not jump.
    void IncreaseAimAssistTime();

    const core::GameMode gameMode;
    std::vector<std::shared_ptr<PlayerTeam>> teams;
    /// In turn order: seat k plays for team k mod 2. An absent entry is a seat whose player has left.
    std::vector<Ref<BasePlayer>> players;
    /// By seat, in online matches.
    std::vector<Ref<board::Striker>> playerStrikers;
    Ref<PlayerTeam> myTeam;
    Ref<PlayerTeam> winnerTeam;
    Ref<BasePlayer> currentPlayer;
    int currentPlayerIndex = 0;
    Ref<BaseCarromGame> carromGame;
    AttemptType attemptType = AttemptType::NEW;
    float TOTAL_TURN_TIME = 20;
    /// The share of the turn that has passed; 1 while no timer runs.
    float i = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Appends a team that plays this colour.
    PlayerTeam& AddTeam(core::CoinType coinType);
    /// Drops the teams, seats and strikers.
    void ClearSeats();
    /// The first turn, or the one after a foul, is about to start.
    bool IsBetweenTurns() const;
    /// Whole seconds since the application went to the background, cut toward zero.
    std::int64_t GetSecondsAway() const;
    /// Takes time spent away off the running turn.
    void SpendTurnTime(float seconds);

    LocalInstant pauseDateTime;

private:
    void OnApplicationPause(bool isPaused) override { OnAppPause(isPaused); }
    void OnApplicationQuit() override { OnAppQuit(); }
    void OnDisconnectFromServer() { StopTimer(); }

    void BeginMatch();
    void ShowMatch();
    void StopTurns();
    void StopMatchRoutines();
    int GetRandomPlayerForFirstTurn() const;
    int FindSeat(int id, const std::vector<TeamData>& teamDatas) const;
    void ResumeEmptySeat(const RejoinGameData& record);
    void ReportFirstMatch() const;

    Routine WaitAndSetPlayer();
    Routine DoStartTimer();
    Routine OnTimeOver();
    Routine WaitForRejoiningPlayer();
    Routine WaitAndShowGameWinningScreen();
    void ShowResult();

    double gameStartTime = 0;
    bool isTimerPaused = false;
    Ref<PlayerTeam> timedTeam;
    RoutineHandle timer;
    RoutineHandle firstTurn;
    RoutineHandle timeOver;
    RoutineHandle waitForPlayer;
    /// The last match's teams, which the result screen goes on showing while a rematch is arranged.
    std::vector<std::shared_ptr<PlayerTeam>> formerTeams;
};

}  // namespace game::rules
