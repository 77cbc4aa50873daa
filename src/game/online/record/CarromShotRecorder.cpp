/*
 * Samples the coins and the striker during a shot and turns the samples into text units.
 * StartRecording hands out a shared NetworkShot, FixedUpdate appends frames to the open unit, and
 * CloseUnit moves full units into that shot, so its holder sees it grow. StopRecording closes the
 * last unit.
 */
#include "game/online/record/CarromShotRecorder.h"

#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/board/striker/Striker.h"
#include "game/online/record/SpaceTransformer.h"

namespace game::online {

using board::Carrom;

std::shared_ptr<NetworkShot> CarromShotRecorder::StartRecording(board::Striker& shooter) {
    // Ids index prevFrame through at(), which throws for an id of 20 or more.
    const auto hasSlot = [](const board::Coin* coin) { return coin->id < kSlots && coin->id != board::Striker::id; };
    isRecording = std::ranges::all_of(Carrom::Instance->coins, hasSlot);
    if (!isRecording) return nullptr;
    striker = shooter;
    shotData = {};
    prevFrame = {};
    currentNetworkShotUnit = {};
    // This frame is discarded; the call only fills prevFrame before the first recorded one.
    Sample();
    return networkShot = std::make_shared<NetworkShot>();
}

std::shared_ptr<NetworkShot> CarromShotRecorder::StopRecording() {
    if (!std::exchange(isRecording, false)) return nullptr;
    currentNetworkShotUnit.isLast = true;
    CloseUnit();
    return networkShot;
}

void CarromShotRecorder::Clear() {
    shotData.frames.clear();
    if (networkShot) networkShot->units.clear();
}

void CarromShotRecorder::FixedUpdate() {
    if (!isRecording || Time::FrameCount() % 2 != 0) return;
    currentNetworkShotUnit.data += shotData.frames.emplace_back(Sample()).ToString() + ShotData::SEPARATOR;
    // Checked after a whole frame is added, so a unit may exceed the limit slightly but a frame is
    // never split.
    if (currentNetworkShotUnit.data.size() > UNIT_MAX_SIZE) CloseUnit();
}

FrameData CarromShotRecorder::Sample() {
    FrameData frame;
    const auto add = [&](int id, const GameObject& piece) {
        frame.positions.push_back(prevFrame.at(id) = SpaceTransformer::CreatePositionData(id, piece.Position()));
    };
    for (const board::Coin* coin : Carrom::Instance->coins) add(coin->id, coin->gameObject);
    add(board::Striker::id, striker->gameObject);
    return frame;
}

void CarromShotRecorder::CloseUnit() {
    networkShot->Add(std::move(currentNetworkShotUnit));
    currentNetworkShotUnit = {.index = static_cast<int>(networkShot->units.size())};
}

}  // namespace game::online
