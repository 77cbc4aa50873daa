/*
 * Fills one team's block with names, portraits, levels and messages. `SetData` has to run before
 * `ShowMessageOfPlayer`, because it records the player ids by which that method finds a seat. It
 * ends in `FitNames`, since the room for each name depends on the texts just set.
 */
#include "game/screens/match/GameOverTeamItemView.h"

#include "game/core/player/PlayerProfile.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/screens/match/NameRoom.h"
#include "game/screens/match/PlayerMessageView.h"
#include "game/screens/match/SeatLook.h"

namespace game::screens {

namespace {

/// From the card's edge to where its names may reach, and between two names: wide enough that two read as two.
constexpr float kCardInset = 12;
// Passed to `ShareNameRoom` as the space to keep between neighbouring names.
constexpr float kNameGap = 48;

}  // namespace

GameOverTeamItemView::GameOverTeamItemView(GameObject& block)
    : crownObject(block.Find("crownObject")),
      block(block),
      seats(block.FindAll("seat")),
      textPlayerNames(block.FindAll<Text>("textPlayerName")),
      starObject(block.FindAll<Widget>("goXp")),
      textPlayerXPLevel(block.FindAll<Text>("textXpLevel")),
      imageProfilePic(block.FindAll<Image>("imageProfilePic")),
      myMessageView(block.AddToAll<PlayerMessageView>("messageView")) {}

void GameOverTeamItemView::SetData(const rules::PlayerTeam& team) {
    // Emptied first, so that a second call leaves no ids of the earlier team and index k stays
    // seat k.
    playerIds.clear();
    for (size_t k = 0; k < textPlayerNames.size(); ++k) {
        // The slots outlast players who have left.
        if (k < team.slots.size()) playerIds.push_back(team.slots[k].playerId);
        if (k < team.playerUserNames.size()) textPlayerNames[k].SetText(ShownName(team.playerUserNames[k]));
        imageProfilePic[k].SetSprite(PortraitOf(team, k));
    }
    FitNames();
}

// Measures the names at their natural width, lets `ShareNameRoom` divide the card between them,
// then applies the width and position each one got. All positions are in the block's local x,
// measured from its middle: a card 400 wide gives a reach of 200 - 12 = 188, so names may run from
// -188 to 188.
void GameOverTeamItemView::FitNames() const {
    std::vector<float> centres;
    std::vector<float> widths;
    for (size_t k = 0; k < std::min(seats.size(), textPlayerNames.size()); ++k) {
        centres.push_back(block->InverseTransformPoint(seats[k]->Position()).x);
        // Resets the limit set by an earlier fit, so that the preferred width is not measured
        // under it.
        textPlayerNames[k].Set("maxWidth", 0.0);
        widths.push_back(textPlayerNames[k].PreferredWidth());
    }
    const float reach = block->Size().x / 2 - kCardInset;
    const std::vector<NameRoom> rooms = ShareNameRoom(centres, widths, -reach, reach, kNameGap);
    for (size_t k = 0; k < rooms.size(); ++k) {
        textPlayerNames[k].Set("maxWidth", double(rooms[k].width));
        // The name's position is relative to its seat, hence the difference: a seat at -90 whose
        // room is centred on -100 moves its name by -10.
        textPlayerNames[k]->SetLocalPosition({rooms[k].centre - centres[k], 0});
    }
}

void GameOverTeamItemView::SetXPLevels(const rules::PlayerTeam& team) const {
    // Seats for which the team has no profile keep their star and level as they were.
    for (size_t k = 0; k < std::min(starObject.size(), team.playerProfiles.size()); ++k) {
        starObject[k].SetActive(true);
        textPlayerXPLevel[k].SetNumber(team.playerProfiles[k].zaridePlayerData.xpLevel);
    }
}

void GameOverTeamItemView::ShowMessageAtSeat(float seconds, std::string_view term, int seatIndex) const {
    myMessageView.at(seatIndex)->ShowMessage(seconds, term);
}

void GameOverTeamItemView::ShowMessageOfPlayer(float seconds, std::string_view term, int playerId) const {
    // The place in the list is the seat: with ids 7 and 9, a message of player 9 appears at seat
    // 1.
    const auto seat = std::ranges::find(playerIds, playerId);
    if (seat != playerIds.end()) ShowMessageAtSeat(seconds, term, static_cast<int>(seat - playerIds.begin()));
}

}  // namespace game::screens
