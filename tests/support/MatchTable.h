#pragma once

#include "game/core/match/GameManager.h"
#include "game/rules/modes/BaseGameMode.h"
#include "game/rules/snapshot/GameData.h"
#include "game/rules/variants/BaseCarromGame.h"
#include "support/DecentShot.h"
#include "support/TestWorld.h"

namespace support {

/// Seats two or four people at this device and, unlike a local match, resumes snapshots.
class ResumableGameMode final : public game::rules::BaseGameMode {
public:
    using BaseGameMode::BaseGameMode;

    void StartGame() override;
    void GeneratePlayers(const std::vector<game::rules::TeamData>& teamDatas) override;
    void HomeFromGamePauseView() override { hasLeftForMenu = true; }

    game::core::PlayerType seatType = game::core::PlayerType::OFFLINE;
    bool hasLeftForMenu = false;

private:
    void SeatPlayers();
};

/// Records a shot that pots these pieces, without moving anything: w and b are coins, Q is the queen, S the striker,
/// and o a white coin that leaves the board.
void SinkPieces(std::string_view pieces);
/// Whether the board's highlight of that colour is on.
bool IsShining(game::core::CoinType type);

struct MatchSetup {
    game::core::CarromGame variant = game::core::CarromGame::BLACK_AND_WHITE;
    int coinCount = 9;
    game::core::GameType gameType = game::core::GameType::OneVsOne;
    game::core::GameMode gameMode = game::core::GameMode::OFFLINE;
    std::uint64_t seed = 1;
    game::core::PlayerType seatType = game::core::PlayerType::OFFLINE;
};

/// The managers that a board and its seats read, as the persistent root of the game holds them.
game::core::GameManager& SpawnBoardManagers(engine::GameObject& managers);

/// A match on the real board, without a window. It starts with white on turn.
class MatchTable : public TestWorld {
public:
    explicit MatchTable(const MatchSetup& setup = {});

    /// On a new board, as after a scene load.
    void StartMatch();
    bool Restore(const game::rules::GameData& snapshot);

    /// `SinkPieces`, and the board comes to rest.
    void Pot(std::string_view pieces);
    /// `Pot` for each of the shots, which are separated by commas, waiting for each shot's turn to start.
    void Play(std::string_view shots);
    /// Fires the striker, once it is ready.
    void Shoot(const PlannedShot& shot);
    /// Until somebody can aim or the match is over.
    bool WaitForAim();
    /// The seat's player leaves the match.
    void Vacate(int seat);

    game::rules::BaseCarromGame& Variant() const { return *Manager().currentCarromGame; }
    game::rules::PlayerTeam& Team(int index) const { return *controller->teams.at(index); }
    /// -1 while nobody is.
    int SeatOnTurn() const;
    /// -1 while the match runs.
    int Winner() const { return controller->GetTeamIndex(controller->winnerTeam); }
    bool IsQueenOnBoard() const;
    /// On the board, credited, or waiting for a cover.
    int CountPieces() const;

    static game::core::GameManager& Manager() { return *game::core::GameManager::Instance; }

    engine::Ref<ResumableGameMode> controller;

private:
    void RebuildScene();
};

}  // namespace support
