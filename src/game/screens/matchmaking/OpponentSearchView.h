#pragma once

#include "game/screens/matchmaking/MatchmakingView.h"

namespace game::online {
struct NetworkPlayerData;
}

namespace game::screens {

/// The search for random opponents. One that fails, or that the rank tables skip, ends with invented opponents.
class OpponentSearchView : public MatchmakingView {
public:
    using MatchmakingView::MatchmakingView;

    void ShowView() override;
    /// Shows invented opponents and then starts their match. A hidden screen only switches the computer's mode.
    void StartFakeAIGame();
    void StopAIGameCoroutine() { botStart.Stop(); }

protected:
    /// Fills the other seats from the room's seat list.
    virtual void SeatRealPlayers() = 0;
    virtual bool CanStartFakeGame() const { return true; }

    /// Shows a real opponent, whose record is replaced by an invented one.
    void SeatOpponent(int seat, online::NetworkPlayerData* opponent);

private:
    void OnEnterToLobby(bool isSuccess);
    void OnMatchFound() override;
    void OnBack() override;
    Routine MeetInventedOpponents();
    int GetNumberOfBotsToGenerate() const { return static_cast<int>(playerMatchMakingInfos.size()) - 1; }

    RoutineHandle botStart;
};

}  // namespace game::screens
