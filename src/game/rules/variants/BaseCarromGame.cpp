/*
 * Runs the turn cycle that the rule variants share: a turn's start opens a shot record, its end
 * judges that record, and the next turn follows from the judgement. `Judge` calls the variant's
 * hooks in a fixed order and leaves its outcome in `nextTurnData`, which `StartNextTurn` reads, so
 * judging has to come first. A seat whose player has left goes through the same judgement, but has
 * its own start and end, since there is no player object to drive them. The shared rule steps at
 * the end move coins and covering flags on behalf of the variants.
 */
#include "game/rules/variants/BaseCarromGame.h"

#include <numeric>

#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/board/CoinPosition.h"
#include "game/board/result/ShotInfo.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/Trajectory.h"
#include "game/core/AssetManager.h"
#include "game/core/SoundManager.h"
#include "game/core/match/GameManager.h"
#include "game/online/room/NetworkManager.h"
#include "game/rules/MatchScreen.h"
#include "game/rules/modes/BaseGameMode.h"
#include "game/rules/seats/BasePlayer.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/screens/match/PlayerTeamView.h"

namespace game::rules {
namespace {

using board::Carrom;
using core::GameManager;

/// Lets the returned coins land before anybody shoots.
constexpr float kFoulDelay = 2;

}  // namespace

BaseCarromGame::BaseCarromGame(GameObject& object, core::CarromGame carromGame)
    : Component(object), carromGame(carromGame) {}

void BaseCarromGame::Init(BaseGameMode* controller) {
    // A delayed turn from the previous match must not start in the new one. The rotations already
    // handed out and the number of matches played survive this reset.
    nextTurn.Stop();
    baseGameMode = controller;
    nextTurnData = {};
    shotInfo = std::make_shared<board::ShotInfo>();
}

// Either team's cover is enough. The controller comes from `GameManager`, not from `baseGameMode`,
// and without one the answer is false.
bool BaseCarromGame::IsKingCoverDone() const {
    const BaseGameMode* controller = GameManager::Instance->currentGameMode;
    return controller && std::ranges::any_of(controller->teams, &PlayerTeam::isKingCoverDoneByTeam);
}

// A debt hides the coins held: with a due of 2 the answer is -2, so a team in debt cannot reach
// the coin count that `FindWinner` looks for.
int BaseCarromGame::GetCoinCount(const PlayerTeam* team) const {
    return team->dueCounter > 0 ? -team->dueCounter : static_cast<int>(team->coins.size());
}

void BaseCarromGame::ShowPlayerCoinTypeFeedback(int coinIndex) {
    MatchScreen::ShowOwnPuck(core::AssetManager::At(core::AssetManager::Instance->tempPuckSprites, coinIndex));
}

void BaseCarromGame::PlayPocketSFX(const board::Coin* /*coin*/) {
    core::SoundManager::PlayPocketSFX();
}

// ---- Layouts

const board::CoinPosition& BaseCarromGame::GetCoinPosition() const {
    return board::CoinPositionInfo::Of(GetCoinSet()).GetCoinPosition(GameManager::Instance->coinCount);
}

int BaseCarromGame::GetRandomRotation() {
    const int count = static_cast<int>(GetCoinPosition().clusterRotationPositions.size());
    std::vector<int> unused(count);
    std::iota(unused.begin(), unused.end(), 0);
    // With 4 rotations of which 0 and 2 are used, `unused` becomes {1, 3} and the draw picks an
    // index into it. Once all 4 are used the list is cleared and any of them may come, even the
    // one handed out last.
    for (const int used : usedRotationsArray) std::erase(unused, used);
    if (unused.empty()) {
        usedRotationsArray.clear();
        return usedRotationsArray.emplace_back(Random::Range(0, count));
    }
    return usedRotationsArray.emplace_back(unused[Random::Range(0, static_cast<int>(unused.size()))]);
}

// ---- The turn cycle

void BaseCarromGame::OnTurnStart() {
    OpenShot(*baseGameMode->GetCurrentPlayerTeam(), baseGameMode->currentPlayer);
    ShowQueenHint();
}

void BaseCarromGame::OnTurnResume() {
    ShowQueenHint();
}

// Makes a new record instead of clearing the old one, so whoever still shares the old pointer
// keeps that shot's data. Without a seat the record is tied to the team alone.
void BaseCarromGame::OpenShot(PlayerTeam& team, BasePlayer* seat) {
    shotInfo = seat ? std::make_shared<board::ShotInfo>(*seat) : std::make_shared<board::ShotInfo>(team);
    shotSeat = baseGameMode->currentPlayerIndex;
}

void BaseCarromGame::ShowQueenHint() const {
    const PlayerTeam& team = *baseGameMode->GetCurrentPlayerTeam();
    if (team.view && !IsKingCoverDone() && IsQueenHintDue(team)) team.view->SetActivePocketKingFirstFeedback(true);
}

void BaseCarromGame::OnTurnEnd() {
    if (!baseGameMode || !baseGameMode->currentPlayer) return;
    MatchScreen::ReleaseSlider();
    Judge({*baseGameMode->currentPlayer->team, baseGameMode->currentPlayer});
}

void BaseCarromGame::Judge(const Shooter& shooter) {
    // A second judgement would credit the coins and charge the penalties again.
    if (shotInfo->isTurnChanged) return;
    // The delay and the outcome of the previous shot must not carry over into this judgement.
    nextTurnData = {};
    shotSeat = baseGameMode->currentPlayerIndex;
    if (shooter.team.view) shooter.team.view->SetActivePocketKingFirstFeedback(false);
    shotInfo->Construct();
    PlaceOutsideCoin();
    nextTurnData.isChangeTurn = IsChangeTurn(shooter.team);
    ApplyRules(shooter);
    // The rules have just moved coins, dues and the queen's flag, and the counts compared here
    // depend on all of them.
    PlayerTeam* winner = FindWinner(shooter.team);
    nextTurnData.isGameOver = winner != nullptr;
    if (winner) baseGameMode->EndGame(winner);
}

PlayerTeam* BaseCarromGame::FindWinner(PlayerTeam& shootingTeam) const {
    PlayerTeam* otherTeam = baseGameMode->GetOpponentTeam(&shootingTeam);
    const int coinCount = GameManager::Instance->coinCount;
    // With 9 coins to pot, a shooting team that reaches 9 wins if the queen has been covered by
    // either team, and otherwise loses to the other team. The shooter is tested first, so its
    // result stands even if both teams are at 9.
    if (GetCoinCount(&shootingTeam) == coinCount) return IsKingCoverDone() ? &shootingTeam : otherTeam;
    return GetCoinCount(otherTeam) == coinCount ? otherTeam : nullptr;
}

void BaseCarromGame::StartNextTurn() {
    if (nextTurnData.isGameOver) return;
    Restart(nextTurn, DoStartNextTurn(nextTurnData.isChangeTurn, nextTurnData.startTurnDelay));
}

void BaseCarromGame::StartNextTurn(bool forceNextTurn) {
    if (!nextTurnData.isGameOver) Restart(nextTurn, DoStartNextTurn(forceNextTurn, 0));
}

// The match may end or lose its controller during the delay, which is why `NextTurnCalculation`
// checks both again.
Routine BaseCarromGame::DoStartNextTurn(bool isChangeTurn, float delay) {
    if (delay > 0) co_await RealSeconds(delay);
    NextTurnCalculation(isChangeTurn);
}

void BaseCarromGame::NextTurnCalculation(bool isChangeTurn) {
    if (!baseGameMode || !baseGameMode->IsMatchRunning()) return;
    BaseGameMode& controller = *baseGameMode;
    // Players may have come or gone since the judgement and moved the current seat, so the turn is
    // first put back on the seat that shot. `GetNextPlayer` then counts from there.
    if (shotInfo->isTurnChanged) controller.SetCurrentSeat(shotSeat);
    if (isChangeTurn) {
        if (const auto view = controller.GetCurrentPlayerTeam()->view) view->SetTurnEndModified();
        controller.SetCurrentPlayer(controller.GetNextPlayer());
    }
    // An empty seat gets a turn only in two against two; in other game types nothing is started
    // for it.
    if (controller.currentPlayer) {
        controller.currentPlayer->TurnStart(false);
    } else if (GameManager::Instance->gameType == core::GameType::TwoVsTwo) {
        VirtualTurnStart();
    }
}

// ---- An empty seat's turn

void BaseCarromGame::VirtualTurnStart() {
    BaseGameMode& controller = *baseGameMode;
    if (controller.playerStrikers.empty()) return;
    if (board::Striker* striker = controller.playerStrikers.at(controller.currentPlayerIndex)) {
        striker->trajectory->ResetTrajectory();
        striker->Show({}, true);
    }
    PlayerTeam& team = *controller.GetCurrentPlayerTeam();
    team.isMyTeamTurn = true;
    OpenShot(team, nullptr);
    if (team.view) {
        team.view->SetTurnStart(controller.GetPlayerTeamIndex());
        team.view->ShowTurnChangeAnimation(controller.GetPlayerTeamIndex());
    }
    controller.StartTimer(0, &team);
    Carrom::Instance->SetShining(team.coinType, true);
    core::SoundManager::PlayImpactStrikerPlace();
    ShowQueenHint();
}

void BaseCarromGame::VirtualTurnOver() {
    if (!baseGameMode || !baseGameMode->IsMatchRunning()) return;
    BaseGameMode& controller = *baseGameMode;
    PlayerTeam& team = *controller.GetCurrentPlayerTeam();
    team.isMyTeamTurn = false;
    if (online::NetworkManager::Instance) online::NetworkManager::Instance->ResetTurnOverReadyState();
    if (team.view) {
        team.view->SetTurnEnd();
        team.view->SetBorderAsDeactive();
    }
    Carrom::Instance->SetShining(team.coinType, false);
    Judge({team, nullptr});
    // The strikers may be missing or fewer than the seats, so the index is checked before use.
    if (controller.currentPlayerIndex < std::ssize(controller.playerStrikers)) {
        if (board::Striker* striker = controller.playerStrikers[controller.currentPlayerIndex]) striker->Hide();
    }
    // Passes the judged turn change explicitly and so skips a foul's delay. If `Judge` ended the
    // game, this call does nothing.
    StartNextTurn(nextTurnData.isChangeTurn);
}

// ---- Steps that the variants share

void BaseCarromGame::PlaceOutsideCoin() {
    ReturnToBoard(shotInfo->outsideCoins);
}

void BaseCarromGame::ReturnToBoard(const Coins& coins) {
    for (board::Coin* coin : coins) Carrom::Instance->AddCoin(*coin, nullptr);
}

void BaseCarromGame::ReturnQueen() {
    ReturnToBoard({Carrom::Instance->coinKing});
}

void BaseCarromGame::Credit(const Shooter& shooter, const Coins& coins) {
    shooter.team.AddCoins(coins, shooter.seat);
}

void BaseCarromGame::CreditOpponentCoins(const Shooter& shooter) {
    Credit({*baseGameMode->GetOpponentTeam(&shooter.team), baseGameMode->GetOpponentPlayer()},
           shotInfo->opponentPocketedCoins);
}

void BaseCarromGame::DelayNextTurn() {
    nextTurnData.startTurnDelay = kFoulDelay;
}

void BaseCarromGame::StartCovering(const Shooter& shooter) {
    shooter.team.isTeamCoveringQueen = true;
    if (shooter.seat) shooter.seat->isCoveringQueen = true;
}

bool BaseCarromGame::StopCovering(const Shooter& shooter) {
    // The seat's flag is cleared in a statement of its own. Inside the `||` below it would be
    // skipped, and stay set, whenever the team's flag was set.
    const bool wasSeatCovering = shooter.seat && std::exchange(shooter.seat->isCoveringQueen, false);
    return std::exchange(shooter.team.isTeamCoveringQueen, false) || wasSeatCovering;
}

void BaseCarromGame::ReturnQueenAfterFoul(const Shooter& shooter) {
    // `StopCovering` stands first so that the flags are cleared in every case. The queen goes back
    // once, whether it was potted by this shot or was waiting for its cover from an earlier one.
    if (StopCovering(shooter) || shotInfo->isKingPocketed) ReturnQueen();
}

// Settles a queen potted by an earlier shot, and does nothing if the shooter was not covering. The
// flags are cleared whether the cover succeeds or fails, so a cover has just one shot to succeed.
void BaseCarromGame::RulesForCoveringQueen(const Shooter& shooter, bool hasPottedCover) {
    if (!StopCovering(shooter)) return;
    if (hasPottedCover) return OnKingCoverDone(shooter);
    ReturnQueen();
    core::SoundManager::PlayQueenCoverFailSFX();
    Tell(shooter, "Failed to cover !");
}

// The queen joins the team's own coins here, so a variant that counts only colours has to take it
// out of the count again.
void BaseCarromGame::OnKingCoverDone(const Shooter& shooter) {
    shooter.team.isKingCoverDoneByTeam = true;
    Credit(shooter, {Carrom::Instance->coinKing});
}

// Offline, the hints of both teams are shown; otherwise only those of `myTeam`. An empty seat has
// nobody to read them.
void BaseCarromGame::Tell(const Shooter& shooter, std::string_view message) const {
    const bool isPlayedHere =
        baseGameMode->gameMode == core::GameMode::OFFLINE || &shooter.team == baseGameMode->myTeam;
    if (shooter.seat && isPlayedHere) MatchScreen::ShowHint(message);
}

}  // namespace game::rules
