#pragma once

#include "engine/services/Realtime.h"
#include "game/Game.h"
#include "game/core/Enums.h"

namespace game::online {

/// What a search asks for. Two players meet when they ask for the same match and their rank windows overlap.
struct LobbySearch {
    static constexpr auto kLobby = "myLobby";

    /// The search for the match that `GameManager` is set up for.
    static LobbySearch OfCurrentMatch();

    /// What a room made for this search tells the lobby.
    NetworkProperties RoomProperties() const;
    /// The filter that picks such rooms.
    std::string GetStringForMatchMaking() const;

    core::CarromGame carromGame = core::CarromGame::BLACK_AND_WHITE;
    core::GameType gameType = core::GameType::OneVsOne;
    /// The tier or, when tiers play each other, the coin count.
    int roomString = 0;
    int minRank = 0;
    int maxRank = 0;
    bool acceptsAnyRank = false;
};

}  // namespace game::online
