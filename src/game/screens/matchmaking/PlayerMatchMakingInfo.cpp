/*
 * Fills one matchmaking seat with a player, or shows a reel there while the search is on. The
 * profile overload forwards to the one that writes the widgets. SetSearching only switches
 * visibility, so a seat can be filled while the reel still stands in its place.
 */
#include "game/screens/matchmaking/PlayerMatchMakingInfo.h"

#include "game/core/AssetManager.h"
#include "game/core/configuration/RoomModel.h"
#include "game/core/match/GameManager.h"
#include "game/core/player/PlayerProfile.h"
#include "game/screens/matchmaking/MatchMakingAnimation.h"

namespace game::screens {

PlayerMatchMakingInfo::PlayerMatchMakingInfo(GameObject& seat)
    : imagePlayerImage(seat.Find("imagePlayerImage")),
      textPlayerName(seat.Find("textPlayerName")),
      betBox(seat.Find("betBox")),
      textPlayerBetAmount(seat.Find("textPlayerBetAmount")),
      scrollAnimation(seat.Find("reel").Add<MatchMakingAnimation>(seat.Find("mainBox"))) {}

void PlayerMatchMakingInfo::SetPlayer(const Sprite& picture, std::string_view name, int level) const {
    // An empty sprite stands for a player without a picture and is replaced by the default one.
    imagePlayerImage.SetSprite(picture.empty() ? core::AssetManager::Instance->spriteDefaultAvtaar : picture);
    imagePlayerImage.Set("level", level);
    textPlayerName.SetText(name);
    const auto& room = core::GameManager::Instance->currentSelectedRoom;
    // With no room selected the amount keeps whatever it showed before.
    if (room) textPlayerBetAmount.SetNumber(room->GetEntryCoins());
}

void PlayerMatchMakingInfo::SetPlayer(const core::PlayerProfile& profile) const {
    SetPlayer(profile.sprite, profile.playerName, profile.zaridePlayerData.xpLevel);
}

void PlayerMatchMakingInfo::SetSearching(bool isSearching) const {
    scrollAnimation->gameObject.SetActive(isSearching);
    imagePlayerImage.SetActive(!isSearching);
    textPlayerName.SetActive(!isSearching);
    betBox.SetActive(!isSearching);
}

}  // namespace game::screens
