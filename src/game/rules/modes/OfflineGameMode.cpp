/*
 * Seats two people at one device and restarts their match on request. StartGame clears the former
 * match, builds one team for each row of a fixed table if the game type is one against one, and
 * then lets the base class begin. PlayAgain drops the seats and asks GameManager for a new match
 * of the same variant.
 */
#include "game/rules/modes/OfflineGameMode.h"

#include "game/board/Carrom.h"
#include "game/board/striker/PlayerSide.h"
#include "game/core/match/GameManager.h"
#include "game/core/match/PlayerManager.h"
#include "game/rules/MatchScreen.h"
#include "game/rules/seats/BasePlayer.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/rules/variants/FreeStyleCarromGame.h"

namespace game::rules {
namespace {

struct LocalSeat {
    const char* name;
    board::PlayerSideType side;
    core::CoinType coinType;
    int puckPicture;
};

// Row order is turn order: a seat's index is the number of players before it, so "Player 1" gets
// seat 0 and team 0.
constexpr std::array<LocalSeat, 2> kSeats{{
    {"Player 1", board::PlayerSideType::FRONT, core::CoinType::A, 1},
    {"Player 2", board::PlayerSideType::BACK, core::CoinType::B, 0},
}};

}  // namespace

OfflineGameMode::OfflineGameMode(GameObject& object) : BaseGameMode(object, core::GameMode::OFFLINE) {}

void OfflineGameMode::StartGame() {
    ResetData();
    if (core::GameManager::Instance->gameType == core::GameType::OneVsOne) SeatPlayers();
    BaseGameMode::StartGame();
}

void OfflineGameMode::SeatPlayers() {
    MatchScreen::ActivateLayout();
    for (const LocalSeat& seat : kSeats) {
        PlayerTeam& team = AddTeam(seat.coinType);
        team.playerUserNames.emplace_back(seat.name);
        team.coinIndex = seat.puckPicture;
        BasePlayer& player = core::PlayerManager::Instance->GeneratePlayer(core::PlayerType::OFFLINE);
        player.Init(*board::Carrom::Instance->GetPlayerSide(seat.side), static_cast<int>(players.size()), team);
        players.emplace_back(player);
    }
    myTeam = teams.front().get();
    // Panel n belongs to team n here, since both people look at the same screen.
    for (int index = 0; index < std::ssize(teams); ++index) teams[index]->Init(MatchScreen::TeamPanel(index));
}

void OfflineGameMode::PlayAgain() {
    BaseGameMode::PlayAgain();
    OnBackToHome();
    core::GameManager& manager = *core::GameManager::Instance;
    // The variant is read after OnBackToHome, so that call has to leave `carromGame` in place.
    if (carromGame->carromGame == core::CarromGame::FREE_STYLE) {
        manager.StartOfflineFreeStyleGame(manager.coinCount, manager.freeStyleCarromGame->freeStyleMode);
    } else {
        manager.StartOfflineGame();
    }
}

}  // namespace game::rules
