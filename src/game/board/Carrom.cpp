/*
 * Keeps track of which coins are in play and where they lie: it lays them out, takes them off,
 * finds room for returning ones and restores them from a snapshot. `allCoins` is indexed by slot,
 * while `coins` lists those in play. UseLayout empties that list and PutInPlay adds to it, both
 * for a new game and for a restore. The IsValid overloads check received data against the slots
 * and the board's edges.
 */
#include "game/board/Carrom.h"

#include "engine/queries/Physics2D.h"
#include "game/board/BoardSettings.h"
#include "game/board/Coin.h"
#include "game/board/CoinPosition.h"
#include "game/board/Layers.h"
#include "game/board/effects/MoveWithCurveOptimized.h"
#include "game/board/result/ShotInfo.h"
#include "game/board/result/ShotPositionData.h"
#include "game/board/striker/PlayerSide.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/GameplayUIManager.h"
#include "game/physics/Rigidbody.h"
#include "game/rules/seats/BasePlayer.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/rules/snapshot/CarromGameData.h"
#include "game/rules/variants/BaseCarromGame.h"
#include "game/screens/match/CoinPocketFeedbackView.h"
#include "game/screens/match/GameplayView.h"
#include "game/screens/match/PlayerTeamView.h"

namespace game::board {
namespace {

using core::GameManager;

rules::BaseCarromGame& Variant() {
    return *GameManager::Instance->currentCarromGame;
}

// Returns a pointer into `data`, or null when no entry has that id. Of duplicate entries the first
// counts.
const rules::CoinData* FindCoinData(const rules::CarromGameData& data, int slot) {
    const auto found = std::ranges::find(data.coinDatas, slot, &rules::CoinData::id);
    return found == data.coinDatas.end() ? nullptr : &*found;
}

/// The coin is in play already; only its picture waits for the flight.
void FlyIn(Coin& coin, Vec2 lastPosition, const rules::BasePlayer* fromPlayer) {
    const core::GameplayUIManager* ui = core::GameplayUIManager::Instance;
    // Returning before the picture is hidden matters: with no interface there would be no flight
    // to show it again.
    if (!ui) return;
    screens::CoinPocketFeedbackView& flights = *ui->gameplayView->coinPocketFeedbackView;
    const Action land = coin.Guard([&coin] { coin.goVisual2D->SetActive(true); });
    coin.goVisual2D->SetActive(false);
    // A player whose team has no panel is treated like no player at all: the flight starts where
    // the coin last lay.
    if (screens::PlayerTeamView* panel = fromPlayer ? fromPlayer->team->view.Get() : nullptr) {
        flights.Show(coin.type, panel, coin.gameObject.Position(), land);
    } else {
        flights.Show(coin.type, lastPosition, coin.gameObject.Position(), land);
    }
}

}  // namespace

// ---- Laying out

void Carrom::OnGameStart() {
    LayOut(Variant().GetCoinPosition(), GameManager::Instance->coinCount);
}

void Carrom::LayOut(const CoinPosition& layout, int coinCount) {
    // UseLayout runs once, before the first pass, so the cluster rotation that the body reads is
    // already set.
    for (const int slot : UseLayout(layout, coinCount))
        PutInPlay(*allCoins[slot], activatedClusterRotation->coinPositions[slot]);
}

bool Carrom::SetCoinRotation(int rotation) {
    if (!IsValidRotation(rotation)) return false;
    // Coins already on the board stay put; the new rotation is read by the next UseLayout.
    coinRotation = rotation;
    return true;
}

std::vector<int> Carrom::UseLayout(const CoinPosition& layout, int coinCount) {
    std::vector<int> slots;
    // A count of 9 covers slots 0 to 18, which is 19 slots. `at` throws if the layout has fewer.
    for (int slot = 0; slot <= 2 * coinCount; ++slot) {
        if (layout.isCoinActive.at(slot)) slots.push_back(slot);
    }
    // This points into the layout, which must outlive it: FindFreeSpot goes on reading these
    // positions after the coins are laid out.
    activatedClusterRotation = &layout.clusterRotationPositions.at(coinRotation);
    coins.clear();
    return slots;
}

void Carrom::PutInPlay(Coin& coin, Vec2 position) {
    coin.Activate(position);
    coins.emplace_back(coin);
}

// ---- Coins leaving and coming back

void Carrom::AddCoin(Coin& coin, rules::BasePlayer* fromPlayer) {
    // Read before PutInPlay moves the coin, or the flight's starting point would be lost.
    const Vec2 lastPosition = coin.gameObject.Position();
    PutInPlay(coin, FindFreeSpot());
    FlyIn(coin, lastPosition, fromPlayer);
}

void Carrom::RemoveCoin(const Coin& coin) {
    // Compares addresses and does nothing if the coin is not listed. The coin's own state is left
    // alone.
    std::erase_if(coins, [&](const Coin* inPlay) { return inPlay == &coin; });
}

Vec2 Carrom::FindFreeSpot() const {
    const BoardSettings& spiral = BoardSettings::Get();
    float radius = spiral.startRadious;
    float angle = spiral.startAngle;
    Vec2 spot = GetValidCoinPosition();
    while (!CheckIfPositionIsValid(spot)) {
        // Each ring is walked by angle before the radius grows. With a step of 50 from 0, the last
        // spot is at 350; 400 then widens the ring and restarts at 0, not at the configured start
        // angle.
        spot = radius * UnitVector(angle);
        angle += spiral.angleDifferenceToLook;
        if (angle >= 360) {
            radius += spiral.radiousDifferenceToLook;
            angle = 0;
        }
    }
    return spot;
}

Vec2 Carrom::GetValidCoinPosition() const {
    // The centre is returned both when there is no layout and when each of its spots is taken, so
    // the caller still has to test the result.
    if (!activatedClusterRotation) return Vec2(0);
    const std::vector<Vec2>& spots = activatedClusterRotation->coinPositions;
    const auto free = std::ranges::find_if(spots, CheckIfPositionIsValid);
    return free == spots.end() ? Vec2(0) : *free;
}

bool Carrom::CheckIfPositionIsValid(Vec2 point) {
    return !Physics2D::OverlapCircle(point, Coin::RADIUS, kMaskCoin);
}

// ---- Snapshots and post-shot positions

bool Carrom::IsValidPlace(Vec2 position, bool isInPlay) const {
    // A coin out of play may lie anywhere finite. For one in play the range test also refuses NaN,
    // since comparisons with it are false.
    if (isInPlay) return CheckIfThePointIsInsideCarromDimensions(position);
    return std::isfinite(position.x) && std::isfinite(position.y);
}

bool Carrom::IsValid(const rules::CarromGameData& data) const {
    // These come first because the count bounds the loop below.
    if (!IsValidCoinCount(data.coinCount) || !IsValidRotation(data.coinRotation)) return false;
    for (int slot = 0; slot <= 2 * data.coinCount; ++slot) {
        // Each slot needs an entry, because SetCarromGameData dereferences the lookup without a
        // test.
        if (!FindCoinData(data, slot)) return false;
    }
    const auto isValidCoin = [this](const rules::CoinData& coin) {
        return GetCoin(coin.id) && IsValidPlace(coin.position, !coin.isPocketed);
    };
    const auto areSlots = [this](const std::vector<int>* ids) {
        return std::ranges::all_of(*ids, [this](int id) { return GetCoin(id) != nullptr; });
    };
    const rules::ShotInfoData& shot = data.shotInfo;
    const std::array idLists{&shot.pocketedCoins, &shot.outsideCoins, &shot.myPocketedCoins,
                             &shot.opponentPocketedCoins, &shot.blackAndWhitePocketedCoins};
    return std::ranges::all_of(data.coinDatas, isValidCoin) && std::ranges::all_of(idLists, areSlots);
}

bool Carrom::IsValid(const ShotPositionData& data) const {
    // The size is compared first so that the index below stays in range. Entries must then be in
    // slot order, the order in which GetShotPositionData walks the coins.
    if (data.puckPositionDatas.size() != allCoins.size()) return false;
    for (int slot = 0; slot < std::ssize(allCoins); ++slot) {
        const PuckPositionData& puck = data.puckPositionDatas[slot];
        if (puck.puckIndex != slot || !IsValidPlace(puck.puckPosition.GetVector3(), puck.isActive)) return false;
    }
    return true;
}

bool Carrom::SetCarromGameData(const rules::CarromGameData& data) {
    // Checked before the first write, so a refused snapshot leaves the match as it was.
    if (!IsValid(data)) return false;
    GameManager::Instance->coinCount = data.coinCount;
    // Must be set before UseLayout, which picks the cluster by it.
    coinRotation = data.coinRotation;
    for (const int slot : UseLayout(Variant().GetCoinPosition(), data.coinCount)) {
        const rules::CoinData& saved = *FindCoinData(data, slot);
        if (saved.isPocketed) {
            // A pocketed coin gets its place, rounded, but does not join `coins`.
            allCoins[slot]->gameObject.SetPosition(core::RoundValueHelper::GetRoundedValue(saved.position));
        } else {
            PutInPlay(*allCoins[slot], saved.position);
        }
    }
    return true;
}

ShotPositionData Carrom::GetShotPositionData() const {
    ShotPositionData data{.isStrikerPocketed = Variant().shotInfo->isStrikerPocketed};
    // Coins out of play are written too, since IsValid expects one entry for each slot.
    for (const Coin* coin : allCoins)
        data.puckPositionDatas.push_back({coin->id, core::Vector(coin->gameObject.Position()), coin->isActive});
    return data;
}

// ---- Questions and highlights

void Carrom::SetShining(core::CoinType type, bool status) {
    const GameManager* match = GameManager::Instance;
    // The null tests come before Variant(), which dereferences both the manager and its current
    // game.
    const bool isFreeStyle = match && match->currentCarromGame && Variant().carromGame == core::CarromGame::FREE_STYLE;
    // In free style either type switches both sets; otherwise a type that is neither A nor B
    // switches none.
    if (isFreeStyle || type == core::CoinType::A) aPucksShining->SetEnabled(status);
    if (isFreeStyle || type == core::CoinType::B) bPucksShining->SetEnabled(status);
}

Coin* Carrom::GetCoin(int slot) const {
    // Null for a slot out of range, which the snapshot check relies on to refuse unknown ids.
    return slot >= 0 && slot < std::ssize(allCoins) ? allCoins[slot].Get() : nullptr;
}

PlayerSide* Carrom::GetPlayerSide(PlayerSideType type) const {
    const auto side = std::ranges::find(playerSides, type, &PlayerSide::type);
    return side == playerSides.end() ? nullptr : side->Get();
}

CarromHole* Carrom::GetThisCarromHole(CarromHoleType type) const {
    const auto hole = std::ranges::find(holes, type, &CarromHole::carromHoleType);
    return hole == holes.end() ? nullptr : hole->Get();
}

bool Carrom::CheckIfEveryHoleIsReady() const {
    // True when there are no holes.
    return std::ranges::all_of(holes, &CarromHole::IsHoleReadyToTurnOver);
}

bool Carrom::CheckIfEveryCoinIsStoped() const {
    return std::ranges::none_of(
        allCoins, [](const Coin* coin) { return coin->gameObject.IsActive() && coin->myRigidbody->IsMoving(); });
}

bool Carrom::CheckIfThePointIsInsideCarromDimensions(Vec2 point) const {
    // `x` is the lower bound and `y` the upper, both excluded: in a range from -5 to 5, 4.99 is
    // inside and 5 is not. Only the point counts, not a coin's rim.
    return carromHorizontalRange.x < point.x && point.x < carromHorizontalRange.y && carromVerticalRange.x < point.y &&
           point.y < carromVerticalRange.y;
}

}  // namespace game::board
