#pragma once

#include "game/online/record/FrameData.h"
#include "game/online/record/NetworkShot.h"

namespace game::board {
class Striker;
}

namespace game::online {

/// Writes where the pieces are during a shot as text, cut into units. Matches do not use it: they simulate each shot
/// on every device.
class CarromShotRecorder final : public Component {
public:
    static constexpr size_t UNIT_MAX_SIZE = 4096;
    static constexpr int kSlots = 20;

    static inline Ref<CarromShotRecorder> Instance;

    using Component::Component;

    /// Null, and nothing is recorded, when a coin in play has no slot or has the striker's.
    std::shared_ptr<NetworkShot> StartRecording(board::Striker& shooter);
    std::shared_ptr<NetworkShot> StopRecording();
    void Clear();

    ShotData shotData;
    /// The latest sample of each piece, by id.
    std::array<board::PositionData, kSlots> prevFrame;

private:
    void Awake() override { Instance = this; }
    void FixedUpdate() override;
    FrameData Sample();
    void CloseUnit();

    bool isRecording = false;
    Ref<board::Striker> striker;
    std::shared_ptr<NetworkShot> networkShot;
    NetworkShotUnit currentNetworkShotUnit;
};

}  // namespace game::online
