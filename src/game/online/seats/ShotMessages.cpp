#include "game/online/seats/ShotMessages.h"

namespace game::online {
namespace {

/// A finger may leave the window, but not by this many board units.
constexpr float kFarthestPointer = 1000;

// Written so that a NaN fails.
bool IsShare(float value) {
    return value >= 0 && value <= 1;
}

bool IsPointer(Vec2 point) {
    return std::abs(point.x) <= kFarthestPointer && std::abs(point.y) <= kFarthestPointer;
}

bool IsPhase(PunAction action) {
    return action >= PunAction::NONE && action <= PunAction::SLIDE_END;
}

}  // namespace

bool IsSound(const TrajectoryAimData& aim) {
    return IsPhase(aim.currentPunAction) && IsPointer(aim.mousePos);
}

bool IsSound(const TrajectoryPlaceData& place) {
    return IsPhase(place.currentPunAction) && IsShare(place.strikerPos);
}

bool IsSound(const TrajectoryData& shot) {
    return IsPointer(shot.mousePos) && IsShare(shot.strikerPos) && IsShare(shot.power);
}

}  // namespace game::online
