#pragma once

#include "game/rules/seats/OnlinePlayer.h"

namespace engine {
class NetworkObject;
}

namespace game::online {

class SeatLink;

/// A person's seat in a room. Every client holds a copy; only the one on that person's device takes touches.
class PunOnlinePlayer final : public rules::OnlinePlayer {
public:
    PunOnlinePlayer(GameObject& object, std::shared_ptr<NetworkObject> view);

    /// Becomes the object of its owner's entry in the seat list, if that has none.
    void BindToSeatList();
    /// The owner's number in the room.
    int OwnerNumber() const;

    int GetPlayerID() const override;
    board::StrikerPowerView* PlacementSlider() const override;

    void TurnStart(bool isFirstTurn) override;
    void OnTurnResume(float time) override;
    /// Only votes: the turn ends when the master says so.
    void TurnOver() override;
    void OnTimeOver() override;
    void OnForceTurnOver() override;
    void RegisterStrikerActions() override;

private:
    void OnEnable() override;
    board::Striker& CreateStriker() override;
    void StreamTouches();
    void ChangeTurn();
    void RequestAimAssistTime();
    void OnAimAssistEnable();

    Ref<SeatLink> link;
    bool hasAimAssistTime = false;
};

}  // namespace game::online
