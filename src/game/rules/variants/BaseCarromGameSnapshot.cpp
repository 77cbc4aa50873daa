// The half of BaseCarromGame that writes and restores snapshots.

#include "game/board/Carrom.h"
#include "game/board/result/ShotInfo.h"
#include "game/core/EventManager.h"
#include "game/core/configuration/RoomManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/GameManager.h"
#include "game/rules/MatchScreen.h"
#include "game/rules/modes/BaseGameMode.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/rules/snapshot/GameData.h"
#include "game/rules/snapshot/RejoinGameData.h"
#include "game/rules/snapshot/SnapshotCheck.h"
#include "game/rules/snapshot/SnapshotRecords.h"
#include "game/rules/variants/BaseCarromGame.h"

namespace game::rules {
namespace {

using core::GameManager;

// Looks up the room by the id kept in local data, not by anything in the snapshot. The result may
// be null, which `CanRestore` rejects before `Restore` uses it.
std::shared_ptr<const core::RoomModel> FindSavedRoom() {
    return core::RoomManager::Instance->FindRoom(core::DataManager::Instance->OnlineMatchRoomId);
}

}  // namespace

GameData BaseCarromGame::GetRejoinGameData(const PlayerTeam* readerTeam) const {
    const GameManager& manager = *GameManager::Instance;
    const BaseGameMode& controller = *baseGameMode;
    const bool isGameOver = manager.gameState != core::GameState::GAMEPLAY;
    // The result is told from the reader's side. Without a reader team the opponents are meant, so
    // they have won when the writer has not. While the match is still being played, the win flag
    // is written as false whatever this says.
    const bool hasReaderWon = readerTeam ? controller.winnerTeam == readerTeam : !controller.IsMeWin();
    return {
        .isGameOver = isGameOver,
        .isMeWin = isGameOver && hasReaderWon,
        .numberOfGamesPlayed = numberOfMatchesPlayed,
        .gameType = manager.gameType,
        .matchMode = manager.matchMode,
        .carromGameType = carromGame,
        .rejoinGameData = WriteRecord({
            .turnData = controller.GetCurrentTurnData(),
            .carromGameData = GetCarromGameData(GetShotInfoData(*shotInfo, controller, shotSeat)),
            .teamDatas = GetTeamData(controller),
        }),
    };
}

// `ReadRecord` parses this same wrapper type, so a variant that overrides one of the two has to
// keep the other in step.
std::string BaseCarromGame::WriteRecord(RejoinGameData record) const {
    return base::ToJson(BlackAndWhiteCarromGameRejoinData{std::move(record)});
}

bool BaseCarromGame::SetRejoinGameData(const GameData& data) {
    if (ReadRecord(data)) return true;
    GameManager::Instance->currentGameMode->OnRejoinFailed();
    return false;
}

// Everything that can refuse the snapshot is tested before `Restore` makes its first change. Text
// that does not parse yields no record and is refused in the same way.
bool BaseCarromGame::ReadRecord(const GameData& data) {
    const auto record = base::TryFromJson<BlackAndWhiteCarromGameRejoinData>(data.rejoinGameData);
    if (!record || !CanRestore(data, *record, GetCoinSet())) return false;
    Restore(data, *record);
    MatchScreen::UpdateScore();
    return true;
}

bool BaseCarromGame::CanRestore(const GameData& data, const RejoinGameData& record, core::FreeStyleMode coinSet) const {
    const BaseGameMode& controller = *GameManager::Instance->currentGameMode;
    const bool allowsEmptySeat = controller.gameMode == core::GameMode::ONLINE;
    // The first fault found is kept, and each later test runs only while there is none.
    // `CanGeneratePlayers` therefore sees only teams that have passed `FindSnapshotFault`. An
    // empty seat is tolerated in online mode alone.
    std::string_view fault = FindSnapshotFault(data, record, coinSet, allowsEmptySeat);
    if (fault.empty() && !FindSavedRoom()) fault = "room tier";
    if (fault.empty() && !controller.CanGeneratePlayers(record.teamDatas)) fault = "players";
    if (!fault.empty()) Log::Info("The match cannot be resumed: bad {}", fault);
    return fault.empty();
}

// Takes the record by value because the remaining turn time is rewritten in it before the
// controller receives it. The board is restored before the players are generated, and `RejoinGame`
// comes last, when the room, the coins and the seats are all in place.
void BaseCarromGame::Restore(const GameData& data, RejoinGameData record) {
    GameManager& manager = *GameManager::Instance;
    BaseGameMode& controller = *manager.currentGameMode;
    manager.gameType = data.gameType;
    manager.currentCarromGame = this;
    numberOfMatchesPlayed = data.numberOfGamesPlayed;
    float& remainingTime = record.turnData.currentPlayerTurnRemainingTime;
    remainingTime = controller.GetRemainingTime(remainingTime);
    manager.currentSelectedRoom = FindSavedRoom();
    core::EventManager::RaiseOnGameplaySpriteUpdate();
    board::Carrom::Instance->SetCarromGameData(record.carromGameData);
    controller.GeneratePlayers(record.teamDatas);
    controller.RejoinGame(record);
}

// The order matters: `Init` clears the judgement, `OpenShot` creates the record for the current
// seat, and only then can the saved shot be filled in.
void BaseCarromGame::RejoinInit(BaseGameMode* controller, const RejoinGameData& record) {
    Init(controller);
    PlayerTeam& team = *controller->GetCurrentPlayerTeam();
    OpenShot(team, controller->currentPlayer);
    SetShotInfoData(*shotInfo, record.carromGameData.shotInfo);
    // The snapshot does not hold the turn change, so it is worked out again from the restored
    // shot. The delay stays at 0, so a foul judged before the snapshot does not hold up the next
    // turn again.
    if (shotInfo->isTurnChanged) nextTurnData.isChangeTurn = IsChangeTurn(team);
}

}  // namespace game::rules
