#pragma once

#include "game/Game.h"

// What the seat on turn tells the other clients. Floats survive JSON bit for bit, which the shot relies on.

namespace game::online {

/// The phase of the player's touch.
enum class PunAction { NONE, DRAG_START, DRAG_END, SLIDE_START, SLIDE_END };

/// The least time between two messages of a stream, and so the time that a receiver takes to glide to each.
constexpr float kSendRate = 0.5f;

struct TrajectoryAimData {
    PunAction currentPunAction = PunAction::NONE;
    Vec2 mousePos{0};
};
BOOST_DESCRIBE_STRUCT(TrajectoryAimData, (), (currentPunAction, mousePos))

struct TrajectoryPlaceData {
    PunAction currentPunAction = PunAction::NONE;
    /// 0 at the baseline's left end and 1 at its right.
    float strikerPos = 0;
};
BOOST_DESCRIBE_STRUCT(TrajectoryPlaceData, (), (currentPunAction, strikerPos))

struct TrajectoryData {
    PunAction currentPunAction = PunAction::NONE;
    Vec2 mousePos{0};
    float strikerPos = 0;
    float power = 0;
};
BOOST_DESCRIBE_STRUCT(TrajectoryData, (), (currentPunAction, mousePos, strikerPos, power))

// Whether a message from another client holds only values that a player can produce.
bool IsSound(const TrajectoryAimData& aim);
bool IsSound(const TrajectoryPlaceData& place);
bool IsSound(const TrajectoryData& shot);

}  // namespace game::online
