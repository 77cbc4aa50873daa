/*
 * Hosts a match on an undrawn board and lets tests drive it. The constructor spawns the managers,
 * sets the variant and game type, registers the scene, starts the match and waits for a seat to be
 * on turn. Tests then either write a result straight into the current shotInfo and end the turn,
 * with Pot and Play, or send a real shot through the aim action, with WaitForAim and Shoot.
 * StartMatch and Restore both rebuild the scene first, while managers and controller stay.
 */
#include "support/MatchTable.h"

#include "base/Strings.h"
#include "game/board/BoardScene.h"
#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/board/actions/ActionHandler.h"
#include "game/board/actions/StrikerAimAction.h"
#include "game/board/effects/CoinHighlights.h"
#include "game/board/effects/MoveWithCurveOptimized.h"
#include "game/board/input/InputManager.h"
#include "game/board/result/ShotInfo.h"
#include "game/board/striker/PlayerSide.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/Trajectory.h"
#include "game/core/AssetManager.h"
#include "game/core/SoundManager.h"
#include "game/core/configuration/RoomManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/PlayerManager.h"
#include "game/economy/catalogue/StrikerAndPucksManager.h"
#include "game/rules/seats/BasePlayer.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/rules/snapshot/TeamData.h"
#include "game/rules/variants/FreeStyleCarromGame.h"

namespace support {
namespace {

using namespace game;
using board::Carrom;
using board::PlayerSideType;
using core::CoinType;

constexpr auto kScene = "Table";

void BuildScene(GameObject& root) {
    board::BuildBoard(root, {.isDrawn = false});
    root.Spawn<board::InputManager>();
}

board::Coin& TakeFromBoard(CoinType type) {
    const auto& coins = Carrom::Instance->coins;
    const auto found = std::ranges::find_if(coins, [&](const board::Coin* coin) { return coin->type == type; });
    if (found == coins.end()) throw std::logic_error("no such coin is in play");
    board::Coin& coin = **found;
    // Once it is off the list, the next search finds another coin, so "ww" sinks two different
    // ones.
    Carrom::Instance->RemoveCoin(coin);
    coin.Deactivate();
    return coin;
}

}  // namespace

// Seats alternate between the teams. With two players, front is white and back is black; with
// four, front and back play white against left and right.
void ResumableGameMode::SeatPlayers() {
    const bool areFour = MatchTable::Manager().gameType == core::GameType::TwoVsTwo;
    const auto sides =
        areFour ? std::vector{PlayerSideType::FRONT, PlayerSideType::LEFT, PlayerSideType::BACK, PlayerSideType::RIGHT}
                : std::vector{PlayerSideType::FRONT, PlayerSideType::BACK};
    // One controller serves several matches, so the seats of the previous one have to go first.
    ClearSeats();
    myTeam = AddTeam(CoinType::A);
    AddTeam(CoinType::B);
    for (int index = 0; index < std::ssize(sides); ++index) {
        rules::BasePlayer& seat = core::PlayerManager::Instance->GeneratePlayer(seatType);
        seat.Init(*Carrom::Instance->GetPlayerSide(sides[index]), index, *teams[index % 2]);
        players.emplace_back(seat);
        playerStrikers.push_back(seat.striker);
    }
}

void ResumableGameMode::StartGame() {
    SeatPlayers();
    BaseGameMode::StartGame();
}

void ResumableGameMode::GeneratePlayers(const std::vector<rules::TeamData>& teamDatas) {
    SeatPlayers();
    // Team 0 is white and team 1 black, as SeatPlayers adds them, so teamDatas must hold two
    // entries in that order.
    for (size_t index = 0; index < teams.size(); ++index) teams[index]->Init(nullptr, teamDatas[index]);
}

core::GameManager& SpawnBoardManagers(GameObject& managers) {
    managers.Spawn<core::DataManager>();
    managers.Spawn<core::AssetManager>();
    managers.Spawn<core::SoundManager>();
    managers.Spawn<core::RoomManager>();
    managers.Spawn<economy::StrikerAndPucksManager>();
    managers.Spawn<core::PlayerManager>();
    return managers.Spawn<core::GameManager>();
}

MatchTable::MatchTable(const MatchSetup& setup) : TestWorld(setup.seed) {
    GameObject& managers = Root().CreateChild("Managers");
    // The scene is loaded anew for each match, and the managers and the controller have to survive
    // that.
    managers.DontDestroyOnLoad();
    core::GameManager& manager = SpawnBoardManagers(managers);
    controller = managers.Spawn<ResumableGameMode>(setup.gameMode);
    controller->seatType = setup.seatType;

    // All of this has to be set before StartMatch, since seating the players reads the game type.
    manager.currentGameMode = controller;
    manager.currentCarromGame = manager.GetCarromGame(setup.variant);
    manager.gameType = setup.gameType;
    manager.coinCount = setup.coinCount;
    manager.freeStyleCarromGame->OnModeSelect();
    Scenes::Register({kScene, 1, BuildScene});
    StartMatch();
    WaitUntil([&] { return SeatOnTurn() >= 0; });
}

void MatchTable::RebuildScene() {
    // The old match is left while its board still exists; loading the scene comes after that.
    controller->OnBackToHome();
    Scenes::Load(kScene);
    Step(2);
}

void MatchTable::StartMatch() {
    RebuildScene();
    controller->StartGame();
}

bool MatchTable::Restore(const rules::GameData& snapshot) {
    RebuildScene();
    Manager().Reset();
    return Manager().RestoreMatch(*controller, snapshot);
}

// Pieces are taken in the order of the letters, and other letters are ignored. A coin that is no
// longer on the board makes TakeFromBoard throw, with the earlier letters already recorded.
void SinkPieces(std::string_view pieces) {
    board::ShotInfo& shot = *MatchTable::Manager().currentCarromGame->shotInfo;
    MatchTable::Manager().currentGameMode->StopTimer();
    shot.isTurnPlayed = true;
    for (const char piece : pieces) {
        if (piece == 'S') shot.isStrikerPocketed = true;
        if (piece == 'Q') shot.pocketedCoins.emplace_back(TakeFromBoard(CoinType::KING));
        if (piece == 'w') shot.pocketedCoins.emplace_back(TakeFromBoard(CoinType::A));
        if (piece == 'b') shot.pocketedCoins.emplace_back(TakeFromBoard(CoinType::B));
        if (piece == 'o') shot.outsideCoins.emplace_back(TakeFromBoard(CoinType::A));
    }
}

bool IsShining(CoinType type) {
    // The board makes the white one first.
    std::vector<const board::CoinHighlights*> highlights;
    const GameObject& board = Carrom::Instance->gameObject;
    for (int child = 0; child < board.ChildCount(); ++child) {
        if (const auto* found = board.Child(child).Get<board::CoinHighlights>()) highlights.push_back(found);
    }
    // Depends on the order of the board's children: the first highlight is for white, the second
    // for any other type. at throws if the board has too few.
    return highlights.at(type == CoinType::A ? 0 : 1)->pulse.IsEnabled();
}

void MatchTable::Pot(std::string_view pieces) {
    SinkPieces(pieces);
    // A vacated seat leaves no current player to end the turn, so the variant does it.
    controller->currentPlayer ? controller->currentPlayer->TurnOver() : Variant().VirtualTurnOver();
}

void MatchTable::Play(std::string_view shots) {
    if (shots.empty()) return;
    // "w,Qb" plays two turns: one that pots a white coin, then one that pots the queen and a black
    // coin.
    for (const std::string& shot : base::Split(shots, ',')) {
        WaitUntil([&] { return SeatOnTurn() >= 0; });
        Pot(shot);
    }
}

bool MatchTable::WaitForAim() {
    return WaitUntil([&] {
        // Checked first, so that a finished match ends the wait without a look at the current
        // player.
        if (!controller->IsMatchRunning()) return true;
        const board::ActionHandler& actions = *controller->currentPlayer->actionHandler;
        return actions.currentAction.Get() == actions.strikerAimAction.Get();
    });
}

// Does not wait by itself and needs a current player; WaitForAim tells when the aim action is
// active.
void MatchTable::Shoot(const PlannedShot& shot) {
    const rules::BasePlayer& seat = *controller->currentPlayer;
    board::StrikerAimAction& aim = *seat.actionHandler->strikerAimAction;
    aim.SetStrikerPosition(shot.ratio);
    seat.striker->trajectory->SetTrajactoryFromDirectionAndPowerValue(shot.direction, shot.power);
    aim.OnShoot(shot.power);
}

void MatchTable::Vacate(int seat) {
    controller->players.at(seat)->gameObject.Destroy();
    Step();
}

int MatchTable::SeatOnTurn() const {
    const rules::BasePlayer* seat = controller->currentPlayer;
    // A seat with a player answers for itself. Without one, the team's flag tells whether the turn
    // is on, and the controller supplies the index.
    if (seat) return seat->isMyTurn ? seat->index : -1;
    return controller->GetCurrentPlayerTeam()->isMyTeamTurn ? controller->currentPlayerIndex : -1;
}

bool MatchTable::IsQueenOnBoard() const {
    return std::ranges::any_of(Carrom::Instance->coins,
                               [](const board::Coin* coin) { return coin->type == CoinType::KING; });
}

int MatchTable::CountPieces() const {
    size_t count = Carrom::Instance->coins.size();
    // A queen awaiting her cover is in neither list, so she is added here: 15 pieces on the board,
    // 3 credited and such a queen make 19.
    for (const auto& team : controller->teams) count += team->coins.size() + (team->isTeamCoveringQueen ? 1 : 0);
    return static_cast<int>(count);
}

}  // namespace support
