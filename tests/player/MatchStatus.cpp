/*
 * Gathers a snapshot of the running game from its managers, so that another process can follow it
 * and compare clients. The player's record, the selected room and the connection are read in any
 * state, while DescribeMatch fills in the rest only when a match is running. Fields it does not
 * reach keep their defaults. Nothing is cached: each call reads the game afresh.
 */
#include "player/MatchStatus.h"

#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/board/result/ShotInfo.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/Trajectory.h"
#include "game/core/Values.h"
#include "game/core/configuration/RoomModel.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/LoadingPercentage.h"
#include "game/online/room/NetworkManager.h"
#include "game/online/room/PunNetwork.h"
#include "game/physics/Rigidbody.h"
#include "game/rules/modes/BaseGameMode.h"
#include "game/rules/seats/BasePlayer.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/rules/variants/BaseCarromGame.h"
#include "player/MatchPlay.h"
#include "player/OnlinePlay.h"

namespace support {
namespace {

using namespace game;

// Writes active coins as id and place, so coin 7 at (1.25, 0.5) becomes "7:1.250,0.500 ", and then
// a part for each team. Coins come in the order of allCoins, so two clients give equal texts only
// if they hold them in the same order. Three decimals hide tiny differences in the places.
std::string DescribeBoard(const rules::BaseGameMode& match) {
    std::string text;
    for (const board::Coin* coin : board::Carrom::Instance->allCoins) {
        const core::Vector place(coin->gameObject.Position());
        // Adding zero turns a negative zero into the other.
        if (coin->isActive) text += fmt::format("{}:{:.3f},{:.3f} ", coin->id, place.x + 0.0f, place.y + 0.0f);
    }
    for (const auto& team : match.teams) {
        text += fmt::format("| {} kept {} score {} covering {} covered {} ", base::EnumName(team->coinType),
                            team->coins.size(), team->score, team->isTeamCoveringQueen, team->isKingCoverDoneByTeam);
    }
    return text;
}

void DescribeMatch(const rules::BaseGameMode& match, MatchStatus& status) {
    // Stays null while nobody is on turn; the fields below that need a striker are then false or
    // look at the coins alone.
    const board::Striker* striker = match.currentPlayer ? match.currentPlayer->striker.Get() : nullptr;
    status.mySeat = online::NetworkManager::Instance->GetMyLocalIndex();
    status.isWhite = match.myTeam->coinType == core::CoinType::A;
    status.seatOnTurn = match.currentPlayerIndex;
    status.secondsLeft = match.GetRemainingTime();
    status.canAim = CanAim();
    status.showsAimLine = striker && striker->trajectory->trajactoryImages.IsActiveInHierarchy();
    // True until striker and coins have all come to rest, so a coin still sliding after the
    // striker has stopped counts as well.
    status.isShotRolling =
        (striker && striker->myRigidbody->IsMoving()) || !board::Carrom::Instance->CheckIfEveryCoinIsStoped();
    status.isBetweenTurns = match.carromGame->shotInfo->isTurnChanged;
    status.isQueenToCover = std::ranges::any_of(match.teams, &rules::PlayerTeam::isTeamCoveringQueen);
    status.board = DescribeBoard(match);
}

}  // namespace

MatchStatus MatchStatus::Current() {
    const core::DataManager& data = *core::DataManager::Instance;
    const core::GameManager& game = *core::GameManager::Instance;
    // Null when no room is selected; fee and prize are then 0.
    const auto& room = game.currentSelectedRoom;
    // The designated initializers must keep the order in which the struct declares its fields. To
    // be idle in the menu takes five things at once: a menu scene, no game state, a player id, no
    // saved room name and no loading screen.
    MatchStatus status{
        .coins = data.zaridePlayerData.coins,
        .gems = data.zaridePlayerData.gems,
        .totalGames = data.zaridePlayerData.totalGames,
        .totalWin = data.zaridePlayerData.totalWin,
        .entryFee = room ? room->GetEntryCoins() : 0,
        .prize = room ? room->GetWinCoins() : 0,
        .coinCount = game.coinCount,
        .corrections = CorrectedShots(),
        .isIdleInMenu = core::UserHandler::IsUIScene() && game.gameState == core::GameState::NONE &&
                        !data.playerData._id.empty() && data.RoomName.Get().empty() &&
                        !core::LoadingPercentage::Shared().gameObject.IsActive(),
        .isPlaying = game.currentGameMode && game.currentGameMode->IsMatchRunning(),
        .isAgainstPeople = game.IsPureOnlineGame(),
        .hasSavedRoom = !data.RoomName.Get().empty(),
        .isInRoom = Service<Realtime>().IsInRoom(),
        .isMaster = Service<Realtime>().IsMaster(),
    };
    // DescribeMatch reads the teams, the shot and the timer of the mode without checking for null,
    // so it must not be called without a match.
    if (status.isPlaying) DescribeMatch(*game.currentGameMode, status);
    return status;
}

}  // namespace support
