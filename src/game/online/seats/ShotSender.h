#pragma once

#include "game/online/seats/ShotMessages.h"

namespace game::online {

class SeatLink;

/// Tells the other clients what the owner of a seat does. On any other copy it sends nothing.
class ShotSender final : public Component {
public:
    ShotSender(GameObject& object, SeatLink& link) : Component(object), link(link) {}

    // The two streams, which pass over small moves and those that come too soon.
    void MakeTrajectoryRPCCall(Vec2 pointer);
    void MakeStrikerRPCCall(float ratio);
    /// A placement that counts as one of the stream's, and is never passed over.
    void StreamPlacement(float ratio);

    void SendAimData(PunAction action, Vec2 pointer) const;
    void SendPlaceData(PunAction action, float ratio) const;
    void SendShot(const TrajectoryData& shot) const;

private:
    void Send(const std::string& call, const std::string& json) const;

    SeatLink& link;
    double trajectoryDataSentTime = 0;
    double strikerPosSentTime = 0;
    Vec2 trajectoryLastSentPos{0};
    float strikerLastSentPos = 0;
};

}  // namespace game::online
