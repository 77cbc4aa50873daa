#pragma once

#include "engine/services/Realtime.h"

// The start handshake: each client tells its state, and when all agree the master tells the room's next step.

namespace game::online {

enum class PlayerState { NONE, READY_TO_LOAD_GAMEPLAY_SCENE, IN_GAMEPLAY_SCENE };
enum class RoomAction { NONE, LOAD_GAMEPLAY_SCENE, GENERATE_PLAYER };

struct PunPlayerProperties {
    static constexpr auto PLAYER_STATE = "ps";
    /// The player's card as JSON.
    static constexpr auto PLAYER_PROFILE_DATA = "ppd";

    static PlayerState GetPlayerState(const engine::NetworkProperties& properties) {
        return static_cast<PlayerState>(properties.Int(PLAYER_STATE));
    }
};

struct PunRoomProperties {
    static constexpr auto ROOM_ACTION = "ra";

    static RoomAction GetRoomAction(const engine::NetworkProperties& properties) {
        return static_cast<RoomAction>(properties.Int(ROOM_ACTION));
    }
};

}  // namespace game::online
