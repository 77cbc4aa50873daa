/*
 * Builds analytics events from the current room, the game mode and the player's record, and passes
 * them to FlurryManager. A function whose room, mode or opponent data is absent returns without
 * sending anything.
 */
#include "game/screens/match/MatchReports.h"

#include "game/core/configuration/RoomManager.h"
#include "game/core/configuration/RoomModel.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/GameManager.h"
#include "game/core/player/PlayerProfile.h"
#include "game/rules/modes/BaseGameMode.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/services/telemetry/FlurryManager.h"

namespace game::screens {
namespace {

using core::GameManager;
using services::FlurryManager;

// Read afresh at each call, so the coins, gems and game count in an event are those of that
// moment. An event that should include the result must therefore be logged after the booking.
const core::ZaridePlayerData& Record() {
    return core::DataManager::Instance->zaridePlayerData;
}

}  // namespace

void MatchReports::LogGameFinished(bool isWin) {
    const auto& game = *GameManager::Instance;
    if (!game.currentSelectedRoom) return;
    FlurryManager::LogEvent("Game_Finished", {{"room_name", game.currentSelectedRoom->roomName},
                                              {"game_mode", game.GetGameModeEvent()},
                                              {"coin_balance", Record().coins},
                                              {"gem_balance", Record().gems},
                                              {"opponent_type", game.IsPureOnlineGame() ? "REAL_PLAYER" : "AI"},
                                              {"player_game_no", Record().totalGames},
                                              {"game_result", isWin ? "WIN" : "LOSE"}});
}

void MatchReports::LogSystemCoins(const rules::PlayerTeam& opponents) {
    const auto& room = GameManager::Instance->currentSelectedRoom;
    if (!room || opponents.playerProfiles.empty()) return;
    // The opponents' fee comes from the room in their own first profile, since it need not be the
    // room that the local player chose.
    const auto opponentRoom = core::RoomManager::Instance->FindRoom(opponents.playerProfiles.front().roomId);
    if (!opponentRoom) return;
    // With fees of 100 and 100 and a prize of 180, 20 coins are kept and the sign is POSITIVE.
    // With fees of 100 and 50 and the same prize the result is -30, NEGATIVE.
    const int kept = room->GetEntryCoins() + opponentRoom->GetEntryCoins() - room->GetWinCoins();
    const char* sign = kept == 0 ? "ZERO" : (kept > 0 ? "POSITIVE" : "NEGATIVE");
    FlurryManager::LogEvent("System_Coins",
                            {{"room_name", room->roomName}, {"coin_value", kept}, {"value_type", sign}});
}

void MatchReports::LogExtraCoins(std::string_view eventName, int reward, std::string_view status) {
    const auto& game = *GameManager::Instance;
    if (!game.currentSelectedRoom || !game.currentGameMode) return;
    std::vector<services::EventParameter> parameters{
        {"room_name", game.IsOnlineGame() ? game.currentSelectedRoom->roomName : "offline"},
        {"game_mode", game.currentGameMode->gameMode},
        {"player_game_no", Record().totalGames},
        {"reward", reward}};
    if (!status.empty()) parameters.emplace_back("status", status);
    FlurryManager::LogEvent(eventName, parameters);
}

}  // namespace game::screens
