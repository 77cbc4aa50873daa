#pragma once

#include "engine/services/NetworkObject.h"
#include "game/Game.h"

namespace game::online {

class SeatLink;
enum class TurnOverEventType;

/// Ends a seat's turn on every client at the same point: each votes, and the master says when all agree.
class TurnVotes final : public Component {
public:
    TurnVotes(GameObject& object, SeatLink& link, Action endTurn);

    /// For this client's player.
    void Vote(TurnOverEventType type) const;
    /// Ends the turn for everybody, whatever the votes. Only the master is heard.
    void ForceTurnOver() const;

    /// Counts the votes again after the voters or the master have changed.
    static void CheckForTurnOver();
    /// For a player who was not in the room when the vote was cast.
    static void RepeatMyVote();

    /// Somebody else has voted.
    Event<> onPeerVoted;

private:
    void OnReady(int playerIndex, CallSender sender);
    void OnReadyTimeOver(int playerIndex, CallSender sender);
    void OnVote(TurnOverEventType type, int playerIndex, CallSender sender);
    void ChangeTurn();
    bool IsTurnOpen() const;

    SeatLink& link;
    Action endTurn;
};

}  // namespace game::online
