/*
 * Turns a seat into what the screens show of it: a name, a winner's sentence or a portrait. All
 * three ask whether the match is local, though a portrait does so only when the seat has no
 * profile.
 */
#include "game/screens/match/SeatLook.h"

#include "base/Texts.h"
#include "game/core/AssetManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/GameManager.h"
#include "game/core/player/PlayerProfile.h"
#include "game/core/text/LocalizationManager.h"
#include "game/rules/seats/BasePlayer.h"
#include "game/rules/seats/PlayerTeam.h"

namespace game::screens {

using core::LocalizationManager;

std::string ShownName(std::string_view name) {
    return core::GameManager::Instance->IsLocalGame() ? LocalizationManager::GetTranslation(name) : std::string(name);
}

std::string WinsText(std::string_view winnerName) {
    // A player's name, which is set apart from the sentence; the seats of a local match have the game's own.
    const bool isChosen = !core::GameManager::Instance->IsLocalGame();
    const std::string name = ShownName(winnerName);
    return LocalizationManager::GetTranslation("{NAME} Wins", "{NAME}", isChosen ? base::IsolatedName(name) : name);
}

// The sources are tried in order: the seat's profile, the striker of the team's colour in a local
// match, the computer's picture for an AI seat, then this device's player.
Sprite PortraitOf(const rules::PlayerTeam& team, size_t seatIndex) {
    const auto orDefault = [](const Sprite& sprite) {
        return sprite.empty() ? core::AssetManager::Instance->spriteDefaultAvtaar : sprite;
    };
    if (seatIndex < team.playerProfiles.size()) return orDefault(team.playerProfiles[seatIndex].sprite);
    if (core::GameManager::Instance->IsLocalGame())
        return team.coinType == core::CoinType::A ? "pieces/striker-5" : "pieces/striker-8";
    // The seat list is checked apart from the profile list, and an index beyond both ends in the
    // default picture.
    const rules::BasePlayer* seat = seatIndex < team.players.size() ? team.players[seatIndex].Get() : nullptr;
    if (seat && seat->type == core::PlayerType::AI) return "avatars/computer";
    return orDefault(seat ? core::DataManager::Instance->playerData.spritePicture : Sprite());
}

}  // namespace game::screens
