/*
 * Scores a shot by the colour of the coins it pocketed. Without a foul the shooter's own coins are
 * credited, while a pocketed striker returns them to the board and adds a due.
 */
#include "game/rules/variants/DiscPoolCarromGame.h"

#include "game/board/result/ShotInfo.h"
#include "game/rules/MatchScreen.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/rules/snapshot/RejoinGameData.h"

namespace game::rules {

DiscPoolCarromGame::DiscPoolCarromGame(GameObject& object) : BaseCarromGame(object, core::CarromGame::DISC_POOL) {}

bool DiscPoolCarromGame::IsChangeTurn(const PlayerTeam& /*team*/) const {
    return shotInfo->isStrikerPocketed || !shotInfo->isMyCoinPocketed;
}

void DiscPoolCarromGame::ApplyRules(const Shooter& shooter) {
    if (shotInfo->isStrikerPocketed) {
        ReturnToBoard(shotInfo->myPocketedCoins);
        shooter.team.Due(shooter.seat);
        DelayNextTurn();
    } else {
        Credit(shooter, shotInfo->myPocketedCoins);
    }
    // Follows both branches, so a foul that pockets one coin of each colour returns the shooter's
    // but still credits the opponent's.
    CreditOpponentCoins(shooter);
    MatchScreen::UpdateScore();
}

std::string DiscPoolCarromGame::WriteRecord(RejoinGameData record) const {
    // The format's way of saying that there is no queen to wait for.
    record.carromGameData.shotInfo.isKingPocketed = true;
    return BaseCarromGame::WriteRecord(std::move(record));
}

}  // namespace game::rules
