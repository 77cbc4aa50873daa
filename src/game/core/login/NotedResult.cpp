#include "game/core/login/NotedResult.h"

#include "game/core/data/DataManager.h"

namespace game::core {
namespace {

// A win is stored as the tier's id and a loss as its negative, which tier 0 does not have.
constexpr int kNothingNoted = -100;
constexpr int kLossInFirstTier = -101;

}  // namespace

std::optional<NotedResult> NotedResult::Load() {
    const DataManager& data = *DataManager::Instance;
    const int code = data.LastGameRoomId;
    if (code == kNothingNoted) return std::nullopt;
    return NotedResult{code >= 0, code == kLossInFirstTier ? 0 : std::abs(code), data.GamesBeforeLastGame};
}

void NotedResult::Store() const {
    const int lossCode = roomId == 0 ? kLossInFirstTier : -roomId;
    DataManager::Instance->GamesBeforeLastGame = gamesBefore;
    DataManager::Instance->LastGameRoomId = isWin ? roomId : lossCode;
}

void NotedResult::Clear() const {
    if (Load() == *this) DataManager::Instance->LastGameRoomId = kNothingNoted;
}

}  // namespace game::core
