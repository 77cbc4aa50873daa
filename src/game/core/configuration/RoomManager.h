#pragma once

#include "game/Game.h"
#include "game/core/configuration/RoomModel.h"

namespace game::core {

class RoomManager : public Component {
public:
    static inline Ref<RoomManager> Instance;

    explicit RoomManager(GameObject& object);

    void SetRooms(const std::vector<RoomModel>& roomData);
    /// Null when no tier has this id.
    std::shared_ptr<const RoomModel> FindRoom(int roomId) const;
    /// Grants the key of a match won in the selected tier.
    void OnOnlineGameWin();

    /// By id. Shared, so that the tier of a match outlives a change of configuration.
    std::vector<std::shared_ptr<const RoomModel>> rooms;

private:
    void Awake() override { Instance = this; }
};

}  // namespace game::core
