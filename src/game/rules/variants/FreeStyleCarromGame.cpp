/*
 * Plays carrom for points, where potted coins add their value to the shooting team's score and the
 * queen adds hers once she is covered. OnModeSelect derives the target from the mode and the coin
 * count, so it must run after both are set and before FindWinner compares scores with it.
 * ApplyRules treats a shot as a foul or settles the queen and adds the points, and IsChangeTurn
 * reads the same shotInfo together with the coins on the board. A saved match carries its mode,
 * from which ReadRecord works out the target again.
 */
#include "game/rules/variants/FreeStyleCarromGame.h"

#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/board/result/ShotInfo.h"
#include "game/core/Utility.h"
#include "game/core/match/GameManager.h"
#include "game/rules/MatchScreen.h"
#include "game/rules/modes/BaseGameMode.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/rules/snapshot/GameData.h"
#include "game/rules/snapshot/RejoinGameData.h"
#include "game/screens/match/PlayerTeamView.h"

namespace game::rules {
namespace {

using board::Carrom;
using core::CoinType;
using core::FreeStyleMode;
using core::GameManager;

// The count must match exactly: for 1, the list holds two coins and one of them is the queen.
bool IsQueenInPlayWith(int otherCoins) {
    const Carrom& carrom = *Carrom::Instance;
    return std::ssize(carrom.coins) == otherCoins + 1 &&
           std::ranges::any_of(carrom.coins, [](const board::Coin* coin) { return coin->type == CoinType::KING; });
}

}  // namespace

FreeStyleCarromGame::FreeStyleCarromGame(GameObject& object)
    : BaseCarromGame(object, core::CarromGame::FREE_STYLE),
      settings(core::Utility::LoadSettings<FreeStyleSettings>("free-style")) {}

void FreeStyleCarromGame::Init(BaseGameMode* controller) {
    MatchScreen::ShowPointsPanel();
    BaseCarromGame::Init(controller);
}

void FreeStyleCarromGame::OnModeSelect() {
    const int coinCount = GameManager::Instance->coinCount;
    const auto row = std::ranges::find_if(settings.totalPointsInfos, [&](const TotalPointsInfo& info) {
        return info.numberOfPucks == coinCount && info.gameMode == freeStyleMode;
    });
    // Without a row, half of the points on the board.
    const int queen = freeStyleMode == FreeStyleMode::BLACK_AND_WHITE ? settings.kingPoint : 0;
    // The added 1 rounds an odd total up. With 9 coins of each colour worth 1 and 2 and a queen
    // worth 4, the board holds 31 points and the target is 32 / 2 = 16.
    const int half = (coinCount * (settings.blackPoint + settings.whitePoint) + queen + 1) / 2;
    totalPoints = row != settings.totalPointsInfos.end() ? row->totalScoreToMake : half;
}

int FreeStyleCarromGame::GetPuckPoints(CoinType type) const {
    switch (type) {
        case CoinType::B: return settings.blackPoint;
        case CoinType::A: return settings.whitePoint;
        case CoinType::KING: return settings.kingPoint;
        default: return 0;
    }
}

bool FreeStyleCarromGame::IsKingCoverDone() const {
    return freeStyleMode == FreeStyleMode::DISCPOOL || BaseCarromGame::IsKingCoverDone();
}

void FreeStyleCarromGame::ShowPlayerCoinTypeFeedback(int /*coinIndex*/) {
    MatchScreen::ShowTarget(totalPoints);
}

bool FreeStyleCarromGame::IsQueenHintDue(const PlayerTeam& /*team*/) const {
    return IsQueenInPlayWith(1);
}

bool FreeStyleCarromGame::CheckForKingFoul() const {
    return IsQueenInPlayWith(0);
}

bool FreeStyleCarromGame::IsChangeTurn(const PlayerTeam& team) const {
    // Once a queen foul has been judged, all that shows it is that the shot's coins are back in play.
    const auto& inPlay = Carrom::Instance->coins;
    // CheckForKingFoul no longer sees the foul by then, because the returned coins keep the queen
    // company. A shot that pocketed nothing finds no match here.
    const bool wereCoinsReturned =
        std::ranges::find_first_of(inPlay, shotInfo->blackAndWhitePocketedCoins, {}, &Ref<board::Coin>::Get,
                                   &Ref<board::Coin>::Get) != inPlay.end();
    if (shotInfo->isStrikerPocketed || CheckForKingFoul() || wereCoinsReturned) return true;
    // The queen alone keeps the turn only for a team without dues. With dues, RulesForKingPocketed
    // sends her back.
    return !shotInfo->isBlackOrWhitePocketed && !(shotInfo->isKingPocketed && team.dueCounter == 0);
}

void FreeStyleCarromGame::ApplyRules(const Shooter& shooter) {
    if (shotInfo->isStrikerPocketed) {
        RulesForFoul(shooter);
    } else if (CheckForKingFoul()) {
        MatchScreen::ShowFoul("Potting last puck before Queen is Foul");
        RulesForFoul(shooter);
    } else {
        // Comes before this shot's queen is judged, so a cover that StartCovering opens below is
        // not settled by the same shot.
        RulesForCoveringQueen(shooter, shotInfo->isBlackOrWhitePocketed);
        if (shotInfo->isKingPocketed) RulesForKingPocketed(shooter);
        for (const board::Coin* coin : shotInfo->blackAndWhitePocketedCoins)
            shooter.team.score += GetPuckPoints(coin->type);
        Credit(shooter, shotInfo->blackAndWhitePocketedCoins);
    }
    if (shooter.team.view) shooter.team.view->UpdatePoints(shooter.team.score, totalPoints);
}

void FreeStyleCarromGame::RulesForFoul(const Shooter& shooter) {
    ReturnToBoard(shotInfo->blackAndWhitePocketedCoins);
    ReturnQueenAfterFoul(shooter);
    shooter.team.DuePointBased(shooter.seat);
    DelayNextTurn();
}

void FreeStyleCarromGame::RulesForKingPocketed(const Shooter& shooter) {
    const bool owesCoins = shooter.team.dueCounter != 0;
    if (owesCoins && !shotInfo->isBlackOrWhitePocketed) return ReturnQueen();
    // A team with dues needs more than one coin in the shot: one only starts the cover, two
    // complete it. Without dues a single coin is enough.
    const bool isCovered = owesCoins ? shotInfo->myPocketedCoins.size() > 1 : shotInfo->isBlackOrWhitePocketed;
    isCovered ? OnKingCoverDone(shooter) : StartCovering(shooter);
}

void FreeStyleCarromGame::OnKingCoverDone(const Shooter& shooter) {
    BaseCarromGame::OnKingCoverDone(shooter);
    // Added at the cover and not at the pocketing, so a queen that still waits for her cover has
    // scored nothing yet.
    shooter.team.score += settings.kingPoint;
}

PlayerTeam* FreeStyleCarromGame::FindWinner(PlayerTeam& /*shootingTeam*/) const {
    PlayerTeam* first = baseGameMode->teams.at(0).get();
    PlayerTeam* second = baseGameMode->teams.at(1).get();
    // If both teams have reached the target, the first one wins. On an empty board with neither
    // there, the higher score wins and a tie goes to the second team.
    if (first->score >= totalPoints) return first;
    if (second->score >= totalPoints) return second;
    if (!Carrom::Instance->coins.empty()) return nullptr;
    return second->score >= first->score ? second : first;
}

std::string FreeStyleCarromGame::WriteRecord(RejoinGameData record) const {
    return base::ToJson(FreeStyleCarromGameRejoinData{std::move(record), freeStyleMode});
}

bool FreeStyleCarromGame::ReadRecord(const GameData& data) {
    const auto record = base::TryFromJson<FreeStyleCarromGameRejoinData>(data.rejoinGameData);
    if (!record || !CanRestore(data, *record, record->currentFreeStyleMode)) return false;
    freeStyleMode = record->currentFreeStyleMode;
    GameManager::Instance->coinCount = record->carromGameData.coinCount;
    // Reads the mode and coin count stored just above, so it has to follow them. A record refused
    // earlier leaves both unchanged.
    OnModeSelect();
    Restore(data, *record);
    return true;
}

}  // namespace game::rules
