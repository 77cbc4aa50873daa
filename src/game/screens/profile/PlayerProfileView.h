#pragma once

#include "game/core/views/BaseView.h"

namespace game::core {
class PopUpAnimation;
struct PlayerProfile;
struct ZaridePlayerData;
}  // namespace game::core

namespace game::services {
struct ZarideFacebookFriend;
}

namespace game::screens {

/// A player's picture, equipment and figures.
class PlayerProfileView : public core::BaseView {
public:
    static constexpr auto kLayout = "screens/PlayerProfileView";

    explicit PlayerProfileView(GameObject& object);

    using BaseView::ShowView;
    /// The local player.
    void ShowView(const core::ZaridePlayerData& record);
    /// A player of the running match. Nothing on the card is trusted.
    void ShowView(const core::PlayerProfile& profile);
    void ShowView(const services::ZarideFacebookFriend& data, const core::ZaridePlayerData& record);

private:
    void OnClose();
    void SetStrikerAndPuckInfo(int strikerId, int strikerLevel, int puckId);
    void SetFigures(const core::ZaridePlayerData& record);
    void SetLevel(const core::ZaridePlayerData& record);

    Image imagePlayerProfile{Find("imageProfile")};
    Ref<core::PopUpAnimation> popUpAnimation;
};

}  // namespace game::screens
