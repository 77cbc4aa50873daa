#pragma once

#include "game/Game.h"

namespace game::core {
struct PlayerProfile;
}

namespace game::screens {

class MatchMakingAnimation;

/// One seat of a matchmaking screen.
class PlayerMatchMakingInfo {
public:
    explicit PlayerMatchMakingInfo(GameObject& seat);

    /// Also writes the selected room's fee as the stake.
    void SetPlayer(const Sprite& picture, std::string_view name, int level) const;
    void SetPlayer(const core::PlayerProfile& profile) const;
    /// Shows the reel in place of the player, or the player in place of the reel.
    void SetSearching(bool isSearching) const;

    Image imagePlayerImage;
    Text textPlayerName;
    Widget betBox;
    Text textPlayerBetAmount;
    Ref<MatchMakingAnimation> scrollAnimation;
};

}  // namespace game::screens
