/*
 * Sorts the coins of one shot by owner and passes the outcome on to the computer's chat and to
 * telemetry. Construct belongs after the last piece has been recorded and should run once per
 * shot, because it appends to its lists without clearing them. CheckForEvents reads the flags that
 * it has just set, and is skipped when no player is present.
 */
#include "game/board/result/ShotInfo.h"

#include "game/ai/seat/AIChat.h"
#include "game/board/Coin.h"
#include "game/board/assist/AimAssistManager.h"
#include "game/core/Utility.h"
#include "game/core/match/GameManager.h"
#include "game/rules/seats/BasePlayer.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/services/telemetry/FlurryManager.h"

namespace game::board {

using core::CoinType;

ShotInfo::ShotInfo(rules::BasePlayer& shooter) : player(shooter), playerTeam(shooter.team) {}

ShotInfo::ShotInfo(rules::PlayerTeam& team) : playerTeam(team) {}

void ShotInfo::Construct() {
    isTurnChanged = true;
    // At least one of the two must be set; playerTeam stands in when the seat is empty or the
    // player has left.
    const CoinType ownType = (player ? player->team : playerTeam)->coinType;
    for (const Ref<Coin>& coin : pocketedCoins) {
        // The tests are independent, because one coin can belong to several groups. If the team
        // plays A, an A coin lands both in myPocketedCoins and in blackAndWhitePocketedCoins.
        if (coin->type == ownType) {
            isMyCoinPocketed = true;
            myPocketedCoins.push_back(coin);
        }
        if (coin->type == core::Utility::GetOppositeCoinType(ownType)) {
            isOpponentCoinPocketed = true;
            opponentPocketedCoins.push_back(coin);
        }
        if (coin->type == CoinType::KING) {
            isKingPocketed = true;
            coinKing = coin;
        }
        if (coin->type == CoinType::B || coin->type == CoinType::A) {
            isBlackOrWhitePocketed = true;
            blackAndWhitePocketedCoins.push_back(coin);
        }
    }
    if (player) CheckForEvents();
}

void ShotInfo::CheckForEvents() const {
    using enum core::PlayerType;
    // The chat events are named from the computer's side. When a person shoots, that person is the
    // "opponent", and a coin of the other side is "my puck".
    if (player->type == OFFLINE || player->type == ONLINE) {
        if (isMyCoinPocketed) ai::AIChat::RaiseOnOpponentPuckPocket();
        if (isOpponentCoinPocketed) ai::AIChat::RaiseOnOpponentMyPuckPocket();
        if (isStrikerPocketed) ai::AIChat::RaiseOnOpponentStrikerFoul();
    } else if (player->type == AI || player->type == ONLINE_BOT) {
        if (isMyCoinPocketed) ai::AIChat::RaiseOnMyPuckPocket();
        if (isStrikerPocketed) ai::AIChat::RaiseOnMyStrikerFoul();
    }

    AimAssistManager* aimHelp = AimAssistManager::Instance;
    if (!aimHelp || !aimHelp->isCheckEvent || !core::GameManager::Instance->IsOnlineGame()) return;
    // Cleared before logging, so one request gives one event. Offline, the return above leaves the
    // flag set.
    aimHelp->isCheckEvent = false;
    services::FlurryManager::LogEvent(isMyCoinPocketed || isKingPocketed ? "Aim Assist Success" : "Aim Assist Fail");
}

}  // namespace game::board
