#pragma once

#include "game/Game.h"
#include "game/core/Enums.h"
#include "game/services/backend/VavaduZozududManager.h"

namespace game::core {
struct RoomModel;
}

namespace game::screens {

class Scroller;

/// One room's card. Play starts the search or, in a friend's match, chooses the room of the challenge.
class RoomItemView : public Component {
public:
    static constexpr auto kLayout = "screens/RoomItemView";

    RoomItemView(GameObject& object, Scroller& carousel);

    void SetRoomDetail(std::shared_ptr<const core::RoomModel> room);

private:
    void OnDisable() override { isPlayWanted = false; }
    void RefreshPlayersOnline();
    void OnShowInfo();
    void OnPlay();
    using RecordCheck = services::VavaduZozududManager::RecordCheck;
    void OnCheckComplete(RecordCheck check);
    void ChallengeFriend();
    void StartMatchmaking();

    Ref<Scroller> scroller;
    std::shared_ptr<const core::RoomModel> roomData;
    /// When and for which variant the card was last filled.
    std::optional<LocalInstant> lastChangedDateTime;
    core::CarromGame lastOpenCarromGame = core::CarromGame::BLACK_AND_WHITE;
    /// Play has been pressed and the card has shown ever since.
    bool isPlayWanted = false;
};

}  // namespace game::screens
