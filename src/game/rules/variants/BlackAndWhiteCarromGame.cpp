/*
 * Supplies the rules for teams that each pot their own colour, as hooks that the base class calls
 * while it judges a shot. The shot record tells what was potted, and the team's due and first-coin
 * flag decide whether the queen counts.
 */
#include "game/rules/variants/BlackAndWhiteCarromGame.h"

#include "game/board/Coin.h"
#include "game/board/result/ShotInfo.h"
#include "game/core/configuration/BuiltInRecord.h"
#include "game/core/configuration/TwoVTwoDataModel.h"
#include "game/core/match/GameManager.h"
#include "game/rules/MatchScreen.h"
#include "game/rules/seats/BasePlayer.h"
#include "game/rules/seats/PlayerTeam.h"

namespace game::rules {
namespace {

/// The queen counts only for a team that has a coin of its own to its name.
bool MayPotQueen(const PlayerTeam& team) {
    return team.isOurCoinPocketedOnce && team.dueCounter == 0;
}

}  // namespace

BlackAndWhiteCarromGame::BlackAndWhiteCarromGame(GameObject& object)
    : BaseCarromGame(object, core::CarromGame::BLACK_AND_WHITE),
      twoVTwoTurnTime(core::BuiltInRecord<core::TwoVTwoDataModel>("twoVTwoDataModel").twoVTwoTurnTime) {}

bool BlackAndWhiteCarromGame::IsPuckSpriteChange() const {
    return core::GameManager::Instance->gameType == core::GameType::OneVsOne;
}

int BlackAndWhiteCarromGame::GetCoinCount(const PlayerTeam* team) const {
    const bool holdsQueen = team->dueCounter == 0 && team->isKingCoverDoneByTeam;
    // The covered queen lies among the team's coins but is not of its colour: 9 coins and the
    // queen make 10, less 1 is 9. In debt the base count is already the negative due, so nothing
    // is taken off.
    return BaseCarromGame::GetCoinCount(team) - (holdsQueen ? 1 : 0);
}

bool BlackAndWhiteCarromGame::IsQueenHintDue(const PlayerTeam& team) const {
    // With 9 coins to pot, the hint is due at 8, when the next coin would finish without the
    // queen.
    return std::ssize(team.coins) + 1 == core::GameManager::Instance->coinCount;
}

bool BlackAndWhiteCarromGame::IsChangeTurn(const PlayerTeam& team) const {
    const bool hasScored = shotInfo->isMyCoinPocketed || (shotInfo->isKingPocketed && MayPotQueen(team));
    return shotInfo->isStrikerPocketed || !hasScored;
}

void BlackAndWhiteCarromGame::ApplyRules(const Shooter& shooter) {
    if (shotInfo->isStrikerPocketed) {
        RulesForStrikerPocketed(shooter);
    } else {
        // A queen from an earlier shot is settled before one potted now; the other way round, a
        // cover begun by this shot would fail at once. The coins are credited last, so that
        // `MayPotQueen` sees the team as it was before the shot.
        RulesForCoveringQueen(shooter, shotInfo->isMyCoinPocketed);
        if (shotInfo->isKingPocketed) RulesForKingPocketed(shooter);
        Credit(shooter, shotInfo->myPocketedCoins);
    }
    CreditOpponentCoins(shooter);
    MatchScreen::UpdateScore();
}

void BlackAndWhiteCarromGame::RulesForStrikerPocketed(const Shooter& shooter) {
    ReturnToBoard(shotInfo->myPocketedCoins);
    ReturnQueenAfterFoul(shooter);
    shooter.team.Due(shooter.seat);
    DelayNextTurn();
}

void BlackAndWhiteCarromGame::RulesForKingPocketed(const Shooter& shooter) {
    // A team's first coin only earns it the queen, so the cover takes another.
    const auto covers = std::ssize(shotInfo->myPocketedCoins) - (MayPotQueen(shooter.team) ? 0 : 1);
    if (covers > 0) {
        OnKingCoverDone(shooter);
    } else if (covers == 0) {
        StartCovering(shooter);
    } else {
        Tell(shooter, "Pot your coin first !");
        ReturnQueen();
    }
}

}  // namespace game::rules
