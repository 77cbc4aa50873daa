/*
 * Builds this device's own player card and turns the cards that other clients send as text into
 * profiles fit for use. Incoming text is parsed, checked for ranges and lengths, and only then
 * given its display name; a failure in either of the first two steps yields nothing, so callers
 * must test the optional. A card announced as a player property takes the same path, while an
 * invented player's picture is looked up by bot index.
 */
#include "game/online/room/PlayerCard.h"

#include "game/ai/matches/RankCalculator.h"
#include "game/core/AssetManager.h"
#include "game/core/Utility.h"
#include "game/core/configuration/RoomModel.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/GameManager.h"
#include "game/online/room/PunProperties.h"

namespace game::online {
namespace {

constexpr size_t kLongestName = 256;
constexpr size_t kLongestAddress = 2048;
/// Far beyond any catalogue or level table.
constexpr int kLargestIndex = 10'000;

bool IsIndex(int number) {
    return number >= 0 && number <= kLargestIndex;
}

}  // namespace

core::PlayerProfile GetMyPlayerProfileData() {
    core::PlayerProfile card = core::PlayerProfile::OfLocalPlayer();
    card.playerRank = ai::RankCalculator::Instance->finalRank;
    card.botIndex = ai::RankCalculator::Instance->botOpponentValue;
    // After a restart no tier is selected until the snapshot has come.
    const auto& room = core::GameManager::Instance->currentSelectedRoom;
    card.roomId = room ? room->roomId : core::DataManager::Instance->OnlineMatchRoomId.Get();
    return card;
}

bool IsSoundCard(const core::PlayerProfile& card) {
    const std::array indexes{card.strikerIndex, card.strikerLevel, card.puckIndex,
                             card.botIndex,     card.roomId,       card.zaridePlayerData.xpLevel};
    // A fakeBotIndex of -1 is allowed here, and AvatarOf answers it with the default picture.
    return std::ranges::all_of(indexes, IsIndex) && (card.fakeBotIndex == -1 || IsIndex(card.fakeBotIndex)) &&
           card.playerName.size() <= kLongestName && card.imageUrl.size() <= kLongestAddress;
}

std::optional<core::PlayerProfile> ReadCard(std::string_view json) {
    auto card = base::TryFromJson<core::PlayerProfile>(json);
    if (!card || !IsSoundCard(*card)) return std::nullopt;
    // The name changes after the check, so the length limit applies to the text as it was sent.
    card->playerName = core::Utility::OtherPlayersName(card->playerName);
    return card;
}

std::optional<core::PlayerProfile> CardOf(const RoomPlayer& player) {
    return ReadCard(player.properties.Text(PunPlayerProperties::PLAYER_PROFILE_DATA));
}

Sprite AvatarOf(const core::PlayerProfile& card) {
    const core::AssetManager& assets = *core::AssetManager::Instance;
    // IsSoundCard admits indexes up to 10,000, so the list's real size has to be checked here.
    // With 12 avatars, 11 finds one, while 12 and -1 get the default.
    const bool hasAvatar = card.fakeBotIndex >= 0 && card.fakeBotIndex < std::ssize(assets.spriteAvtars);
    return hasAvatar ? assets.spriteAvtars[card.fakeBotIndex] : assets.spriteDefaultAvtaar;
}

}  // namespace game::online
