#pragma once

#include "game/rules/seats/BasePlayer.h"

namespace game::ai {

class AIBehaviour;
class AIChat;
class AimBot;
class AIStrikerAimAction;
struct Aiming;

/// A seat that the computer plays.
class AIPlayer : public rules::BasePlayer {
public:
    explicit AIPlayer(GameObject& object);

    /// Like `Init`, with the striker, pucks and stats of the team's card at `teamIndex`.
    virtual void OnlineInit(board::PlayerSide& side, int index, rules::PlayerTeam& team, int teamIndex);
    /// Hands the behaviour's profile to the planner.
    void SetAIMBot();

    void TurnStart(bool isFirstTurn) override;
    void OnTurnResume(float time) override;
    void TurnOver() override { TurnOverOnly(); }
    /// Ends the turn on this device and starts the next one.
    void TurnOverOnly();

    void SendChatMessage(int messageIndex) override;
    void RegisterStrikerActions() override { RelayEventsToStriker(); }
    board::StrikerPowerView* PlacementSlider() const override { return nullptr; }
    void ShowPartnerTurnMessage() const;

    /// Lines up the aim action's shot as a person would, taking longer over a harder one.
    void TakeAim(Action onComplete);
    /// Lines up one shot after another.
    void TakeAim(std::vector<Aiming> aimings, Action onComplete);
    /// Shoots without aiming: at once if a shot is known, or else `wait` seconds after one is found. Does nothing
    /// unless the seat's shot is still to be played.
    void StopAllCoAndPlayShot(float wait);
    /// Stops searching and aiming.
    void StopThinking();

    AIStrikerAimAction& AimAction() const;

    Ref<AimBot> aimBot;
    Ref<AIBehaviour> aiBehaviour;
    Ref<AIChat> aiChat;

protected:
    /// The subclass's constructor goes on to call `AddActions` with subclasses of the computer's two actions.
    AIPlayer(GameObject& object, core::PlayerType type);

private:
    bool IsShotToPlay() const;
    void SetAndMakeShot();

    Routine DoTakeAim(std::vector<Aiming> aimings, Action onComplete);
    Routine WaitAndMakeShot(float wait);
    Routine PlayResumedTurn();

    RoutineHandle aiming;
    RoutineHandle quickShot;
};

}  // namespace game::ai
