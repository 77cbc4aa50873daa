/*
 * Takes pieces that reach the ring around the board out of play and notes them in the current
 * shot. OnTriggerEnter tries each collider as a coin first and then as a striker. In a scene
 * without a match the piece is still removed, and only the note is skipped.
 */
#include "game/board/pockets/CarromWall.h"

#include "engine/queries/Collider2D.h"
#include "game/board/BoardSettings.h"
#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/board/Layers.h"
#include "game/board/result/ShotInfo.h"
#include "game/board/striker/Striker.h"
#include "game/core/match/GameManager.h"
#include "game/physics/Rigidbody.h"
#include "game/rules/variants/BaseCarromGame.h"

namespace game::board {
namespace {

/// Null in scenes without a match.
ShotInfo* CurrentShot() {
    const core::GameManager* match = core::GameManager::Instance;
    return match && match->currentCarromGame ? match->currentCarromGame->shotInfo.get() : nullptr;
}

// Looks on the collider's own object first and then on its direct parent, since the query circle
// may sit on a child of the piece. It goes no higher.
template <class Piece>
Piece* PieceOf(const Collider2D& collider) {
    Piece* piece = collider.gameObject.Get<Piece>();
    return piece ? piece : collider.gameObject.Parent()->Get<Piece>();
}

}  // namespace

CarromWall::CarromWall(GameObject& object) : Component(object) {
    auto& ring = object.Add<TriggerRing>(BoardSettings::Get().outOfBoardRadius, kMaskCoin | kMaskStriker);
    ring.onEnter.Add(this, &CarromWall::OnTriggerEnter);
}

void CarromWall::OnTriggerEnter(Collider2D& collider) {
    if (Coin* coin = PieceOf<Coin>(collider)) return DeactivateCoin(*coin);
    Striker* striker = PieceOf<Striker>(collider);
    // A striker that is not enabled is ignored, so it cannot mark the shot as having sent it
    // outside.
    if (striker && striker->isEnabled) HideStriker(*striker);
}

void CarromWall::DeactivateCoin(Coin& coin) {
    Carrom::Instance->RemoveCoin(coin);
    // Kept apart from pocketedCoins, so ShotInfo::Construct does not count the coin as pocketed.
    if (ShotInfo* shot = CurrentShot()) shot->outsideCoins.emplace_back(coin);
    // Or it would fly off again as soon as the rules put it back.
    coin.myRigidbody->ResetToDefault();
    coin.Deactivate();
}

void CarromWall::HideStriker(Striker& striker) {
    if (ShotInfo* shot = CurrentShot()) shot->isStrikerOutside = true;
    striker.Hide();
}

}  // namespace game::board
