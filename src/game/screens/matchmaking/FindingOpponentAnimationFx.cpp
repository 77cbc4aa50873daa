/*
 * Seats the single opponent of a two-seat search, or opens the screen without a search and starts
 * an invented match five seconds later.
 */
#include "game/screens/matchmaking/FindingOpponentAnimationFx.h"

#include "game/online/room/NetworkManager.h"

namespace game::screens {
namespace {

constexpr float kFirstMatchWait = 5;

}  // namespace

void FindingOpponentAnimationFx::ShowFirstMatch() {
    Open();
    // This must follow Open, which enables the button.
    buttonBack.SetInteractable(false);
    Invoke(kFirstMatchWait, [this] { StartFakeAIGame(); });
}

void FindingOpponentAnimationFx::SeatRealPlayers() {
    SeatOpponent(kFirstOpponentSeat, online::NetworkManager::Instance->GetOpponentPlayerData());
}

}  // namespace game::screens
