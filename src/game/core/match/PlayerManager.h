#pragma once

#include <map>

#include "game/Game.h"
#include "game/core/Enums.h"

namespace game::board {
class Striker;
}

namespace game::rules {
class BasePlayer;
}

namespace game::core {

/// Makes seats and strikers in the current scene.
class PlayerManager final : public Component {
public:
    /// A template builds its product under the object that it is given.
    using SeatTemplate = rules::BasePlayer& (*)(GameObject& parent);
    using StrikerTemplate = board::Striker& (*)(GameObject& parent);

    static inline Ref<PlayerManager> Instance;

    explicit PlayerManager(GameObject& object);

    /// Null when no template has that type.
    SeatTemplate GetPlayer(PlayerType type) const;
    rules::BasePlayer& GeneratePlayer(PlayerType type) const;
    static board::Striker& GenerateStriker(StrikerTemplate strikerTemplate);

    StrikerTemplate prefabStriker = nullptr;
    /// For every seat of a room, a person's or the computer's.
    StrikerTemplate punStriker = nullptr;

private:
    void Awake() override { Instance = this; }

    std::map<PlayerType, SeatTemplate> prefabPlayers;
};

}  // namespace game::core
