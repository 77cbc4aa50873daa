/*
 * Decides whether a snapshot is consistent enough to resume a match from, and names the first
 * group of data that fails; an empty result means that all checks passed. The order of the checks
 * matters, since later ones build on earlier ones: the team check fixes the list sizes before
 * seats are compared, and the coin set and board are checked before their layout is looked up.
 * Nothing is changed on the way, so a refused snapshot leaves the board as it was.
 */
#include "game/rules/snapshot/SnapshotCheck.h"

#include <set>

#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/board/CoinPosition.h"
#include "game/board/striker/PlayerSide.h"
#include "game/rules/snapshot/GameData.h"
#include "game/rules/snapshot/RejoinGameData.h"

namespace game::rules {
namespace {

using board::PlayerSideType;
using core::CoinType;
using core::GameType;

/// Far beyond any real match, and far from overflowing.
constexpr int kLargestCount = 100'000;

bool IsCount(int number) {
    // 0 and 100,000 pass; -1 and 100,001 do not.
    return number >= 0 && number <= kLargestCount;
}

int SeatsPerTeam(const GameData& data) {
    return data.gameType == GameType::TwoVsTwo ? 2 : 1;
}

bool IsMatchSound(const GameData& data) {
    const bool isClassic = data.carromGameType == core::CarromGame::BLACK_AND_WHITE;
    // Two against two is accepted only for the black and white variant, one against one for each
    // variant.
    const bool isPlayable = data.gameType == GameType::OneVsOne || (data.gameType == GameType::TwoVsTwo && isClassic);
    return isPlayable && !data.isGameOver && IsCount(data.numberOfGamesPlayed);
}

bool AreTeamsSound(const std::vector<TeamData>& teams, size_t seats) {
    const auto isSound = [&](const TeamData& team) {
        return (team.coinType == CoinType::A || team.coinType == CoinType::B) && team.teamPlayerId.size() == seats &&
               team.sideId.size() == seats && team.isTeamCoveringQueen.size() == seats && IsCount(team.dueCounter) &&
               IsCount(team.score);
    };
    // The size is tested first, because the colour comparison reads both entries.
    return teams.size() == 2 && std::ranges::all_of(teams, isSound) && teams[0].coinType != teams[1].coinType;
}

bool AreSeatsSound(const RejoinGameData& record, int seatsPerTeam, bool allowsEmptySeat) {
    const auto lastSide = seatsPerTeam == 1 ? PlayerSideType::BACK : PlayerSideType::RIGHT;
    std::set<int> ids;
    std::set<int> sides;
    for (const TeamData& team : record.teamDatas) {
        ids.insert(team.teamPlayerId.begin(), team.teamPlayerId.end());
        sides.insert(team.sideId.begin(), team.sideId.end());
    }
    const auto isSeat = [&](int id) { return ids.contains(id) || (id == 0 && allowsEmptySeat); };
    // Sets drop duplicates, so a repeated player id or side makes the count too small. One against
    // one needs two different sides with FRONT lowest and BACK highest. The size tests also ensure
    // that sides is not empty before its ends are read.
    return std::ssize(ids) == 2 * seatsPerTeam && sides.size() == ids.size() &&
           *sides.begin() == static_cast<int>(PlayerSideType::FRONT) && *sides.rbegin() == static_cast<int>(lastSide) &&
           isSeat(record.turnData.currentPlayerTurnId) && isSeat(record.carromGameData.shotInfo.playerId);
}

std::set<int> UsedSlots(core::FreeStyleMode coinSet, int coinCount) {
    const board::CoinPosition& layout = board::CoinPositionInfo::Of(coinSet).GetCoinPosition(coinCount);
    std::set<int> slots;
    // A coinCount of 9 covers slots 0 to 18, or fewer if the layout's list is shorter.
    for (int slot = 0; slot <= 2 * coinCount && slot < std::ssize(layout.isCoinActive); ++slot) {
        if (layout.isCoinActive[slot]) slots.insert(slot);
    }
    return slots;
}

/// Every id names a coin of the layout, and no coin is in two places.
bool AreCoinsSound(const RejoinGameData& record, const std::set<int>& slots) {
    const CarromGameData& carrom = record.carromGameData;
    const ShotInfoData& shot = carrom.shotInfo;
    std::set<int> offBoard;
    // Only the layout's slots count: a slot that it leaves out is also marked as pocketed, and
    // could otherwise pass for a coin off the board.
    for (const int slot : slots) {
        const auto coin = std::ranges::find(carrom.coinDatas, slot, &CoinData::id);
        if (coin == carrom.coinDatas.end()) return false;
        if (coin->isPocketed) offBoard.insert(slot);
    }
    const auto claim = [&](const std::vector<int>& ids) {
        // Erasing makes each claim unique. With 3 and 5 off the board, the first claim on 3
        // succeeds and a second fails, as does one on a coin still in play.
        return std::ranges::all_of(ids, [&](int id) { return offBoard.erase(id) == 1; });
    };
    const auto exist = [&](const std::vector<int>& ids) {
        return std::ranges::all_of(ids, [&](int id) { return slots.contains(id); });
    };
    for (const TeamData& team : record.teamDatas) {
        const bool isCovering = std::ranges::count(team.isTeamCoveringQueen, true) > 0;
        // A queen that awaits its cover must be off the board and in no team's coins, so it is
        // claimed separately. Two covering teams fail here, as the second finds it taken.
        if (!claim(team.coinIds) || (isCovering && !claim({board::Carrom::Instance->coinKing->id}))) return false;
    }
    // Coins of an unjudged shot belong to no team yet, so they must still be unclaimed. After
    // judging they may be credited or back on the board, so it is enough that their ids exist.
    if (!shot.isTurnChanged) return claim(shot.pocketedCoins) && claim(shot.outsideCoins);
    return exist(shot.pocketedCoins) && exist(shot.outsideCoins) && exist(shot.myPocketedCoins) &&
           exist(shot.opponentPocketedCoins) && exist(shot.blackAndWhitePocketedCoins);
}

}  // namespace

std::string_view FindSnapshotFault(const GameData& data, const RejoinGameData& record, core::FreeStyleMode coinSet,
                                   bool allowsEmptySeat) {
    const CarromGameData& carrom = record.carromGameData;
    if (!IsMatchSound(data) || base::EnumName(coinSet).empty()) return "match";
    if (!board::Carrom::Instance->IsValid(carrom)) return "board";
    if (!AreTeamsSound(record.teamDatas, SeatsPerTeam(data))) return "teams";
    if (!AreSeatsSound(record, SeatsPerTeam(data), allowsEmptySeat)) return "seats";
    if (!AreCoinsSound(record, UsedSlots(coinSet, carrom.coinCount))) return "coins";
    // Refuses NaN and infinity, which a turn timer could not count down.
    if (!std::isfinite(record.turnData.currentPlayerTurnRemainingTime)) return "turn time";
    return {};
}

}  // namespace game::rules
