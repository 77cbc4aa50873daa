#pragma once

#include "game/Game.h"

namespace game::rules {
class PlayerTeam;
}

namespace game::screens {

class PlayerMessageView;

/// One team's block on a result panel. Entry k of each list belongs to the team's seat k.
class GameOverTeamItemView {
public:
    explicit GameOverTeamItemView(GameObject& block);

    void SetData(const rules::PlayerTeam& team);
    void SetXPLevels(const rules::PlayerTeam& team) const;
    void ShowMessageAtSeat(float seconds, std::string_view term, int seatIndex) const;
    /// Does nothing when the player is not in this team.
    void ShowMessageOfPlayer(float seconds, std::string_view term, int playerId) const;

    Widget crownObject;

private:
    /// Lets each name spread into the room that its neighbour's leaves on the card.
    void FitNames() const;

    Ref<GameObject> block;
    std::vector<Ref<GameObject>> seats;
    std::vector<int> playerIds;
    std::vector<Text> textPlayerNames;
    std::vector<Widget> starObject;
    std::vector<Text> textPlayerXPLevel;
    std::vector<Image> imageProfilePic;
    std::vector<Ref<PlayerMessageView>> myMessageView;
};

}  // namespace game::screens
