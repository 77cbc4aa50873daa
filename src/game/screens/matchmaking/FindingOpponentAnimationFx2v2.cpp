/*
 * Fills the other seats of a four-seat search, and lets an invented match start only while the
 * device is connected.
 */
#include "game/screens/matchmaking/FindingOpponentAnimationFx2v2.h"

#include "game/core/match/GameManager.h"
#include "game/online/room/NetworkManager.h"

namespace game::screens {

void FindingOpponentAnimationFx2v2::SeatRealPlayers() {
    online::NetworkManager& network = *online::NetworkManager::Instance;
    // The teammate is shown with their own profile, since only SeatOpponent swaps in an invented
    // one.
    if (const auto* teammate = network.GetMyTeamPlayerData(); teammate && teammate->playerProfile) {
        playerMatchMakingInfos[kTeammateSeat].SetPlayer(*teammate->playerProfile);
    }
    const auto opponents = network.GetOpponentPlayerDatas();
    // With fewer than two opponents, the seats left over keep what they show.
    if (!opponents.empty()) SeatOpponent(kFirstOpponentSeat, opponents[0]);
    if (opponents.size() > 1) SeatOpponent(kSecondOpponentSeat, opponents[1]);
}

bool FindingOpponentAnimationFx2v2::CanStartFakeGame() const {
    return core::GameManager::Instance->isConnectedToInternet;
}

}  // namespace game::screens
