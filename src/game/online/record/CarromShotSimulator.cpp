/*
 * Rebuilds frames from text units and replays them, one per fixed step. Arriving units are put in
 * order and passed to Take, which extends shotData, while FixedUpdate walks through it once
 * WaitForUnits has opened the gate. Units may come before StartSimulation, which therefore resets
 * nothing; Clear has to run between shots.
 */
#include "game/online/record/CarromShotSimulator.h"

#include "base/Strings.h"
#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/board/striker/Striker.h"
#include "game/online/record/SpaceTransformer.h"

namespace game::online {
namespace {

/// Beyond halfway, since pieces slow down.
constexpr float kBetweenRatio = 0.65f;

}  // namespace

void CarromShotSimulator::StartSimulation(board::Striker& shooter, Action onStart, Action onFinished) {
    striker = shooter;
    onDone = std::move(onFinished);
    isSimulating = true;
    StartCoroutine(WaitForUnits(std::move(onStart)));
}

Routine CarromShotSimulator::WaitForUnits(Action onStart) {
    co_await Until([this] { return unitsTaken > 1 || isAllReceived; });
    canSimulate = true;
    Call(onStart);
}

void CarromShotSimulator::OnNetworkShotUnitReceived(NetworkShotUnit unit) {
    pendingUnits.push_back(std::move(unit));
    // A unit waits until its index equals unitsTaken. If 0, 2, 1 arrive, 2 is held back, and the
    // arrival of 1 releases both.
    const auto findNext = [this] { return std::ranges::find(pendingUnits, unitsTaken, &NetworkShotUnit::index); };
    for (auto next = findNext(); next != pendingUnits.end(); next = findNext()) {
        Take(*next);
        pendingUnits.erase(next);
    }
}

void CarromShotSimulator::Take(const NetworkShotUnit& unit) {
    ++unitsTaken;
    isAllReceived = isAllReceived || unit.isLast;
    std::vector<FrameData>& frames = shotData.frames;
    const size_t earlierFrames = frames.size();
    for (const std::string& text : base::Split(unit.data, ShotData::SEPARATOR)) {
        auto frame = FrameData::Parse(text);
        if (!frame) continue;
        // Going from x 1.0 to 2.0 inserts 1.65. The first frame of a unit gets none before it.
        if (frames.size() > earlierFrames) frames.push_back(frames.back().Towards(*frame, kBetweenRatio));
        frames.push_back(std::move(*frame));
    }
}

void CarromShotSimulator::FixedUpdate() {
    if (!isSimulating || !canSimulate || shotData.frames.empty()) return;
    const size_t lastIndex = shotData.frames.size() - 1;
    Apply(shotData.frames[currentFrameIndex]);
    // Read before the index advances, so the last frame is shown before the end. If units are
    // late, playback holds that frame until more arrive.
    const bool wasLast = currentFrameIndex == lastIndex;
    if (!wasLast) ++currentFrameIndex;
    if (wasLast && isAllReceived) EndSimulation();
}

void CarromShotSimulator::Apply(const FrameData& frame) const {
    for (const board::PositionData& data : frame.positions) {
        const Vec2 position = SpaceTransformer::GetPositionFromData(data);
        if (data.id == board::Striker::id) {
            striker->gameObject.SetPosition(position);
        } else if (board::Coin* coin = board::Carrom::Instance->GetCoin(data.id)) {
            coin->gameObject.SetPosition(position);
        }
    }
}

void CarromShotSimulator::EndSimulation() {
    // Lowered before the callback, so a simulation started from onDone stays on.
    isSimulating = false;
    Call(onDone);
}

void CarromShotSimulator::Clear() {
    // Stops a pending wait first, or it could later set canSimulate for the next shot.
    StopAllCoroutines();
    unitsTaken = 0;
    pendingUnits.clear();
    shotData = {};
    currentFrameIndex = 0;
    isAllReceived = isSimulating = canSimulate = false;
}

}  // namespace game::online
