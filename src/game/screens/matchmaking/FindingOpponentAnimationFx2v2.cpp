#include "game/screens/matchmaking/FindingOpponentAnimationFx2v2.h"

#include "game/core/match/GameManager.h"
#include "game/online/room/NetworkManager.h"

namespace game::screens {

void FindingOpponentAnimationFx2v2::SeatRealPlayers() {
    // TODO(home): seat the real players.
}

bool FindingOpponentAnimationFx2v2::CanStartFakeGame() const {
    return core::GameManager::Instance->isConnectedToInternet;
}

}  // namespace game::screens
