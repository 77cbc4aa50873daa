/*
 * Turns the live objects of a match into the plain records of a snapshot, and a shot record back
 * into a live shot. Coins travel as their ids and seats as entries of parallel lists, so nothing
 * in a record points into the running match. The result of `GetShotInfoData` is passed to
 * `GetCarromGameData`, which adds the state of the board, while `GetTeamData` describes the teams.
 * The functions keep no state of their own: they read the board through `Carrom::Instance` and the
 * seats through the given controller.
 */
#include "game/rules/snapshot/SnapshotRecords.h"

#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/board/result/ShotInfo.h"
#include "game/board/striker/PlayerSide.h"
#include "game/core/match/GameManager.h"
#include "game/rules/modes/BaseGameMode.h"
#include "game/rules/seats/BasePlayer.h"
#include "game/rules/seats/PlayerTeam.h"

namespace game::rules {
namespace {

using board::Carrom;
using Coins = std::vector<Ref<board::Coin>>;

std::vector<int> IdsOf(const Coins& coins) {
    std::vector<int> ids;
    for (const board::Coin* coin : coins) ids.push_back(coin->id);
    return ids;
}

// The id serves as the index into `allCoins`, so a coin's id and its place in that list must
// agree. `at` checks the range, so an id must have been validated before it gets here.
Coins CoinsOf(const std::vector<int>& ids) {
    Coins coins;
    for (const int id : ids) coins.push_back(Carrom::Instance->allCoins.at(id));
    return coins;
}

/// `placeOnTurn` is the place in the team of the seat on turn, if that is one of this team's.
TeamData GetTeamData(const PlayerTeam& team, std::optional<int> placeOnTurn) {
    TeamData data;
    for (int place = 0; place < std::ssize(team.players); ++place) {
        const BasePlayer* seat = team.players[place];
        // Player id and side come from the slot, which an empty seat has too, so the three lists
        // keep equal lengths. If an empty second seat is on turn while the team covers the queen,
        // the flags read {false, true}. For a team off turn `placeOnTurn` is empty and equals no
        // place.
        data.teamPlayerId.push_back(team.slots.at(place).playerId);
        data.sideId.push_back(static_cast<int>(team.slots.at(place).side->type));
        // The team's own flag rides on the seat on turn, which may be empty.
        data.isTeamCoveringQueen.push_back((seat && seat->isCoveringQueen) ||
                                           (team.isTeamCoveringQueen && place == placeOnTurn));
    }
    data.coinType = team.coinType;
    data.coinIds = IdsOf(team.coins);
    data.isOurCoinPocketedOnce = team.isOurCoinPocketedOnce;
    data.dueCounter = team.dueCounter;
    data.isKingCoverDoneByTeam = team.isKingCoverDoneByTeam;
    data.score = team.score;
    return data;
}

// Seat numbers alternate between the teams: seat 3 is team 3 % 2 = 1, place 3 / 2 = 1. A shot that
// has not been judged is asked for its own player, and 0 is written when it has none.
int GetShooterId(const board::ShotInfo& shot, const BaseGameMode& controller, int shotSeat) {
    // The turn after a judged shot counts from its shooter, who may have left since.
    if (shot.isTurnChanged) return controller.teams.at(shotSeat % 2)->slots.at(shotSeat / 2).playerId;
    return shot.player ? shot.player->GetPlayerID() : 0;
}

}  // namespace

ShotInfoData GetShotInfoData(const board::ShotInfo& shot, const BaseGameMode& controller, int shotSeat) {
    return {
        .playerId = GetShooterId(shot, controller, shotSeat),
        .isShotPlayed = shot.isTurnPlayed,
        .isTurnChanged = shot.isTurnChanged,
        .pocketedCoins = IdsOf(shot.pocketedCoins),
        .outsideCoins = IdsOf(shot.outsideCoins),
        .isStrikerPocketed = shot.isStrikerPocketed,
        .isStrikerOutside = shot.isStrikerOutside,
        .isMyCoinPocketed = shot.isMyCoinPocketed,
        .myPocketedCoins = IdsOf(shot.myPocketedCoins),
        .isOpponentCoinPocketed = shot.isOpponentCoinPocketed,
        .opponentPocketedCoins = IdsOf(shot.opponentPocketedCoins),
        .isKingPocketed = shot.isKingPocketed,
        .isBlackOrWhitePocketed = shot.isBlackOrWhitePocketed,
        .blackAndWhitePocketedCoins = IdsOf(shot.blackAndWhitePocketedCoins),
    };
}

// The player id in the record is not applied, so the shot must already have been created for its
// shooter or team. A judged shot needs its derived fields restored, because `Judge` returns at
// once for it and would not work them out again.
void SetShotInfoData(board::ShotInfo& shot, const ShotInfoData& data) {
    shot.isTurnPlayed = data.isShotPlayed;
    shot.isTurnChanged = data.isTurnChanged;
    shot.isStrikerPocketed = data.isStrikerPocketed;
    shot.isStrikerOutside = data.isStrikerOutside;
    shot.pocketedCoins = CoinsOf(data.pocketedCoins);
    shot.outsideCoins = CoinsOf(data.outsideCoins);
    // The rest is the judgement's to work out, unless that has been made.
    if (!data.isTurnChanged) return;
    shot.isMyCoinPocketed = data.isMyCoinPocketed;
    shot.isOpponentCoinPocketed = data.isOpponentCoinPocketed;
    shot.isKingPocketed = data.isKingPocketed;
    shot.isBlackOrWhitePocketed = data.isBlackOrWhitePocketed;
    shot.myPocketedCoins = CoinsOf(data.myPocketedCoins);
    shot.opponentPocketedCoins = CoinsOf(data.opponentPocketedCoins);
    shot.blackAndWhitePocketedCoins = CoinsOf(data.blackAndWhitePocketedCoins);
}

CarromGameData GetCarromGameData(ShotInfoData shot) {
    const Carrom& carrom = *Carrom::Instance;
    CarromGameData data{core::GameManager::Instance->coinCount, {}, std::move(shot), carrom.CoinRotation()};
    for (board::Coin* coin : carrom.allCoins) {
        // A coin that is still sinking into a pocket is active, but no longer among the coins in play.
        const bool isInPlay = std::ranges::find(carrom.coins, coin, &Ref<board::Coin>::Get) != carrom.coins.end();
        // Every coin gets an entry, pocketed ones included. The flag is true for a coin that is
        // out of play, so one that is still sinking is already recorded as gone.
        data.coinDatas.push_back({coin->id, !isInPlay, coin->gameObject.Position()});
    }
    return data;
}

std::vector<TeamData> GetTeamData(const BaseGameMode& controller) {
    std::vector<TeamData> teams;
    for (const auto& team : controller.teams) {
        const bool isOnTurn = team.get() == controller.GetCurrentPlayerTeam();
        teams.push_back(GetTeamData(*team, isOnTurn ? std::optional(controller.GetPlayerTeamIndex()) : std::nullopt));
    }
    return teams;
}

}  // namespace game::rules
