/*
 * Keeps plain function pointers, each of which builds one kind of seat or striker, and calls them
 * with the scene's root as the parent. The constructor fills them in, so seats can be looked up
 * and built as soon as the component exists. Seats are chosen by type through the map, while a
 * striker's caller passes the template itself, such as one of the two public fields.
 */
#include "game/core/match/PlayerManager.h"

#include "game/ai/seat/AIPlayer.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/Trajectory.h"
#include "game/online/seats/PunTrajectory.h"
#include "game/rules/seats/OfflinePlayer.h"

namespace game::core {
namespace {

// Each seat class gets its own instance with the same signature, which is what lets one map hold
// them all.
template <class Seat>
rules::BasePlayer& CreateSeat(GameObject& parent) {
    return parent.CreateChild("seat").Add<Seat>();
}

}  // namespace

PlayerManager::PlayerManager(GameObject& object) : Component(object) {
    prefabPlayers[PlayerType::OFFLINE] = CreateSeat<rules::OfflinePlayer>;
    prefabPlayers[PlayerType::AI] = CreateSeat<ai::AIPlayer>;
    prefabStriker = board::Striker::Create<board::Trajectory>;
    punStriker = board::Striker::Create<online::PunTrajectory>;
}

PlayerManager::SeatTemplate PlayerManager::GetPlayer(PlayerType type) const {
    // Uses find because operator[] would insert a null entry and cannot be called on a const map.
    const auto found = prefabPlayers.find(type);
    return found == prefabPlayers.end() ? nullptr : found->second;
}

rules::BasePlayer& PlayerManager::GeneratePlayer(PlayerType type) const {
    const SeatTemplate seatTemplate = GetPlayer(type);
    if (!seatTemplate) throw std::invalid_argument(fmt::format("No seat of type {}", base::EnumName(type)));
    return seatTemplate(Scenes::Root());
}

board::Striker& PlayerManager::GenerateStriker(StrikerTemplate strikerTemplate) {
    if (!strikerTemplate) throw std::invalid_argument("No such striker template");
    return strikerTemplate(Scenes::Root());
}

}  // namespace game::core
