#pragma once

#include "game/ai/seat/AIPlayer.h"

namespace engine {
class NetworkObject;
}

namespace game::online {

class SeatLink;

/// A seat of a room that the computer plays. It thinks on the master's client, and the others replay it.
class PunAIPlayer final : public ai::AIPlayer {
public:
    PunAIPlayer(GameObject& object, std::shared_ptr<NetworkObject> view);

    /// Also takes the strength that the card names.
    void OnlineInit(board::PlayerSide& side, int index, rules::PlayerTeam& team, int teamIndex) override;
    int GetPlayerID() const override;
    void SendChatMessage(int messageIndex) override;

    void TurnStart(bool isFirstTurn) override;
    /// Only votes: the turn ends when the master says so.
    void TurnOver() override;
    void OnTimeOver() override;
    void OnForceTurnOver() override;

    /// Moves the thinking about the running turn to the new master.
    void OnMasterClientSwitched();

private:
    board::Striker& CreateStriker() override;
    void SetPlayerIndex(int seatIndex);
    void OnSetNetworkPlayerData();

    Ref<SeatLink> link;
};

}  // namespace game::online
