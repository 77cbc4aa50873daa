/*
 * Brings a client's board into line with the shooter's after a shot, before the outcome is judged.
 * The seat's owner sends a picture of its board, and the other clients store it when it arrives,
 * which may be before or after their own board comes to rest. Synchronise waits for that picture,
 * corrects coins, striker and the shot's record, and then runs the step it was given. The stored
 * picture outlives its use, so a reset is needed between shots.
 */
#include "game/online/seats/PositionSyncher.h"

#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/board/result/ShotInfo.h"
#include "game/board/striker/Striker.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/GameplayUIManager.h"
#include "game/online/room/NetworkManager.h"
#include "game/online/room/RoomCalls.h"
#include "game/online/seats/SeatLink.h"
#include "game/online/views/NetErrorView.h"
#include "game/rules/seats/BasePlayer.h"
#include "game/rules/variants/BaseCarromGame.h"

namespace game::online {
namespace {

using board::Carrom;
using board::Coin;
using board::ShotInfo;
using core::GameManager;

/// Above the picture's rounding, so that a board that agrees is left alone.
constexpr float kTolerance = 0.001f;

// A coin counts as pocketed when it at least touches the hole, hence the sum of both radii.
bool IsAtPocket(Vec2 position) {
    return std::ranges::any_of(Carrom::Instance->holes, [&](const board::CarromHole* hole) {
        return Distance(position, hole->gameObject.Position()) <= hole->radious + Coin::RADIUS;
    });
}

// The coin also leaves the shot's record, or it would be judged as pocketed or outside while lying
// on the board.
void PutBackInPlay(Coin& coin, Vec2 position, ShotInfo& shot) {
    const auto isThisCoin = [&](const Coin* other) { return other == &coin; };
    std::erase_if(shot.pocketedCoins, isThisCoin);
    std::erase_if(shot.outsideCoins, isThisCoin);
    coin.Activate(position);
    Carrom::Instance->coins.emplace_back(coin);
}

// The shooter's position decides whether the coin is recorded as pocketed or as outside.
void TakeOutOfPlay(Coin& coin, Vec2 position, ShotInfo& shot) {
    (IsAtPocket(position) ? shot.pocketedCoins : shot.outsideCoins).emplace_back(coin);
    Carrom::Instance->RemoveCoin(coin);
    coin.Deactivate();
}

std::string_view Spell(bool flag) {
    return flag ? "True" : "False";
}

std::string Spell(Vec2 position) {
    return fmt::format("({},{},0)", position.x, position.y);
}

bool SynchCoin(const board::PuckPositionData& puck, ShotInfo& shot) {
    // GetCoin's result is used unchecked, so the picture must have passed Carrom's IsValid first.
    Coin& coin = *Carrom::Instance->GetCoin(puck.puckIndex);
    const Vec2 position = puck.puckPosition.GetVector3();
    // Measured before the state is corrected, so that the report shows where the coin really was.
    const Vec2 local = coin.gameObject.Position();
    const bool isStateWrong = coin.isActive != puck.isActive;
    const bool isPlaceWrong = Distance(local, position) > kTolerance;
    if (isStateWrong) {
        Log::Info("Active State Error in : {} cur state : {}  Opp state : {}", coin.gameObject.Name(),
                  Spell(coin.isActive), Spell(puck.isActive));
        puck.isActive ? PutBackInPlay(coin, position, shot) : TakeOutOfPlay(coin, position, shot);
    }
    if (isPlaceWrong) {
        Log::Info("Position Error in : {} cur Pos : {}  Opp Pos : {} Dist : {}", coin.gameObject.Name(), Spell(local),
                  Spell(position), Distance(local, position));
        coin.gameObject.SetPosition(position);
        const bool isStillWrong = Distance(coin.gameObject.Position(), position) > kTolerance;
        Log::Info("{}", isStillWrong ? "Error Still Occurs !" : "Error Eliminated !");
    }
    return isStateWrong || isPlaceWrong;
}

/// A shot brings back no coin that was out of play before it.
bool IsPossible(const board::ShotPositionData& picture, const ShotInfo& shot) {
    // A coin pocketed in an earlier shot is inactive and in neither list of this one, so a picture
    // that shows it in play is refused. One that went out during this shot may come back.
    return std::ranges::all_of(picture.puckPositionDatas, [&](const board::PuckPositionData& puck) {
        const Coin* coin = Carrom::Instance->GetCoin(puck.puckIndex);
        const auto holds = [&](const ShotInfo::Coins& coins) {
            return std::ranges::find(coins, coin, &Ref<Coin>::Get) != coins.end();
        };
        return !puck.isActive || coin->isActive || holds(shot.pocketedCoins) || holds(shot.outsideCoins);
    });
}

// Ends the wait in Synchronise when a player has left and the picture may not come.
bool IsAnybodyMissing() {
    return NetworkManager::Instance->GetNumberOfRealPlayers() !=
           GameManager::Instance->GetExpectedMaxPlayersForOnlineMatch();
}

}  // namespace

PositionSyncher::PositionSyncher(GameObject& object, SeatLink& link) : Component(object), link(link) {
    link.view->On(SeatCalls::kPositions, CallFrom::Owner, this, &PositionSyncher::OnAquiredShotPositionData);
}

// Without this the next shot would be compared with the picture of the last one.
void PositionSyncher::ResetPositionSyncher() {
    shotPositionData.reset();
    positionSynchingCoroutine.Stop();
}

void PositionSyncher::OnAquiredShotPositionData(const std::string& json) {
    auto picture = base::TryFromJson<board::ShotPositionData>(json);
    // An unreadable or invalid picture is dropped, and Synchronise goes on waiting.
    if (picture && Carrom::Instance->IsValid(*picture)) shotPositionData = std::move(picture);
}

void PositionSyncher::OnTurnOver(Action step) {
    Restart(positionSynchingCoroutine, Synchronise(std::move(step)));
}

Routine PositionSyncher::Synchronise(Action step) {
    // A computer seat can change hands during the wait, and then the picture is this client's to take.
    co_await Until([this] { return shotPositionData || link.IsMine() || IsAnybodyMissing(); });
    // A picture that has arrived comes first, even if the seat is this client's by now, because it
    // shows the board of the client that sent it.
    if (shotPositionData) {
        if (Correct()) co_await Seconds(NetErrorView::kSeconds);
    } else if (link.IsMine()) {
        link.view->Call(SeatCalls::kPositions, CallTarget::Others,
                        base::ToJson(Carrom::Instance->GetShotPositionData()));
    }
    // Runs in every case that ends the wait, even with a player missing and no picture, so the
    // turn does not hang.
    step();
}

bool PositionSyncher::Correct() const {
    ShotInfo& shot = *GameManager::Instance->currentCarromGame->shotInfo;
    // Kept because SynchData overwrites the flag, and the striker must be hidden only if the
    // correction pocketed it.
    const bool wasStrikerPocketed = shot.isStrikerPocketed;
    // An impossible picture changes nothing, and the match goes on with the local board.
    if (!IsPossible(*shotPositionData, shot) || !SynchData(*shotPositionData, shot)) return false;
    if (shot.isStrikerPocketed && !wasStrikerPocketed) link.seat.striker->Hide();
    if (const core::GameplayUIManager* screen = core::GameplayUIManager::Instance) screen->netErrorView->ShowView();
    onCorrected.Raise();
    return true;
}

bool PositionSyncher::SynchData(const board::ShotPositionData& picture, ShotInfo& shot) {
    // Stores the shooter's flag and compares the old one in one step: false here and true there
    // gives an error and leaves true.
    bool isError = std::exchange(shot.isStrikerPocketed, picture.isStrikerPocketed) != picture.isStrikerPocketed;
    if (isError) {
        Log::Info("State Error in Striker :  cur state : {}  Opp state : {}", Spell(!picture.isStrikerPocketed),
                  Spell(picture.isStrikerPocketed));
    }
    // The |= still calls SynchCoin after an error has been found, so the remaining coins are
    // corrected too.
    for (const board::PuckPositionData& puck : picture.puckPositionDatas) isError |= SynchCoin(puck, shot);
    return isError;
}

}  // namespace game::online
