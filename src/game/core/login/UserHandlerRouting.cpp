#include "game/core/EventManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/views/LoadingPercentage.h"

namespace game::core {

void UserHandler::OnGetRoomDataResult() {
    // TODO(screens): the rank, then the choice between a rejoin, the first-time start, the first match, a friend's
    // challenge, the room selection and the home screen, each with its offers.
    LoadingPercentage::Shared().Finish();
    EventManager::RaiseOnUpdatePlayerData();
}

}  // namespace game::core
