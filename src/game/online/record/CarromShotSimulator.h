#pragma once

#include "game/online/record/FrameData.h"
#include "game/online/record/NetworkShot.h"

namespace game::board {
class Striker;
}

namespace game::online {

/// Plays a recorded shot on this board, while its units are still arriving in any order.
class CarromShotSimulator final : public Component {
public:
    static inline Ref<CarromShotSimulator> Instance;

    using Component::Component;

    /// Playback begins once there is a unit in reserve, or the last one is here.
    void StartSimulation(board::Striker& shooter, Action onStart, Action onFinished);
    void OnNetworkShotUnitReceived(NetworkShotUnit unit);
    void OnAllUnitReceived() { isAllReceived = true; }
    void EndSimulation();
    void Clear();

    /// With a frame put in between each two of a unit.
    ShotData shotData;

private:
    void Awake() override { Instance = this; }
    void FixedUpdate() override;
    void Take(const NetworkShotUnit& unit);
    void Apply(const FrameData& frame) const;
    Routine WaitForUnits(Action onStart);

    int unitsTaken = 0;
    std::vector<NetworkShotUnit> pendingUnits;
    size_t currentFrameIndex = 0;
    bool isAllReceived = false;
    bool isSimulating = false;
    bool canSimulate = false;
    Ref<board::Striker> striker;
    Action onDone;
};

}  // namespace game::online
