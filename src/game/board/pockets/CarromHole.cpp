/*
 * Catches pieces that reach the pocket, enters them in the current shot and plays their sinking.
 * CheckForPocket looks for pieces in reach, Catch tells coins from strikers, and each kind has a
 * handler that starts a routine. That routine records the piece, waits for Sink and then hides it.
 * The handles of these routines are kept in pocketings, through which IsHoleReadyToTurnOver holds
 * back the end of the shot.
 */
#include "game/board/pockets/CarromHole.h"

#include "engine/queries/Collider2D.h"
#include "game/ai/matches/OfflineAIGameMode.h"
#include "game/board/BoardSettings.h"
#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/board/Layers.h"
#include "game/board/assist/AimAssistManager.h"
#include "game/board/effects/Particles.h"
#include "game/board/result/ShotInfo.h"
#include "game/board/striker/Striker.h"
#include "game/core/SoundManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/GameplayUIManager.h"
#include "game/physics/Collider.h"
#include "game/physics/ContactPoint.h"
#include "game/physics/PhysicsManager.h"
#include "game/rules/modes/BaseGameMode.h"
#include "game/rules/seats/BasePlayer.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/rules/variants/BaseCarromGame.h"
#include "game/screens/match/GameplayView.h"
#include "game/screens/match/InGameMessageView.h"

namespace game::board {
namespace {

using core::GameManager;

constexpr float kSinkSeconds = 0.1f;
constexpr float kSunkScale = 0.9f;
constexpr Color kSunkColor{0.7f, 0.7f, 0.7f, 1};

/// Null outside a running match. A shot goes on even if its player drops out.
const rules::PlayerTeam* TeamOnTurn() {
    const GameManager* match = GameManager::Instance;
    if (!match || !match->currentCarromGame || !match->currentGameMode) return nullptr;
    const rules::BaseGameMode& controller = *match->currentGameMode;
    if (controller.currentPlayer) return controller.currentPlayer->team;
    // With the seat empty, the mode still knows whose turn it is, but its answer counts only while
    // the match is running.
    return controller.IsMatchRunning() ? controller.GetCurrentPlayerTeam() : nullptr;
}

// Checks none of these pointers. Its callers, PocketCoin and PocketStriker, are started only after
// TeamOnTurn has found a team, which implies a current game.
ShotInfo& CurrentShot() {
    return *GameManager::Instance->currentCarromGame->shotInfo;
}

void AddMarker(GameObject& marker) {
    const BoardSettings& settings = BoardSettings::Get();
    const float pocketSize = 2 * settings.pocketDrawnRadius;
    // pocketSize is the drawn diameter, so the glow is twice as wide as the pocket and shows
    // around its rim.
    marker.Add<SpriteRenderer>("effects/soft", Vec2(2 * pocketSize), SortingOrder::kMarking, settings.highlightColor);
    marker.Add<ParticleSystem>(Particles::PocketBeacon());
}

}  // namespace

CarromHole::CarromHole(GameObject& object, CarromHoleType type)
    : Component(object),
      carromHoleType(type),
      radious(BoardSettings::Get().pocketCatchRadius),
      waitTime(BoardSettings::Get().pocketWaitTime) {
    object.layer = Layers::kHole;
    object.Add<Collider2D>(Collider2D::Circle{radious});

    // These two bursts wait for PlayPocketEffect to call Play. The children created with false
    // start switched off and show their effect once their object is switched on.
    sparkleBurst = object.CreateChild("sparkles").Add<ParticleSystem>(Particles::Sparkles());
    starBurst = object.CreateChild("stars").Add<ParticleSystem>(Particles::Stars());
    holeIndicationEffect = object.CreateChild("indication", false).Add<ParticleSystem>(Particles::PocketBeacon());
    pocketedEffect = object.CreateChild("pocketed", false).Add<ParticleSystem>(Particles::Sparkles());
    pocketedEffect->settings.playOnEnable = true;
    aimAssistEffect = object.CreateChild("marker", false);
    AddMarker(*aimAssistEffect);
}

int CarromHole::ExecutionOrder() const {
    // One place after the physics manager, so that the pocket tests the positions of the step that
    // has just been computed.
    return physics::PhysicsManager::kExecutionOrder + 1;
}

void CarromHole::Awake() {
    // Taken once, so a later change to offset or to the pocket's position does not move the catch
    // circle.
    colliderPositionOfCarromHole = gameObject.Position() + offset;
}

void CarromHole::OnEnable() {
    // Every enabled pocket listens, so the marker goes out without the sender having to know which
    // pocket was lit.
    AimAssistManager::onAimAssistConsumed.Add(this, [this] { OnAimAssist(false); });
}

void CarromHole::OnDisable() {
    AimAssistManager::onAimAssistConsumed.RemoveAll(this);
}

void CarromHole::OnAimAssist(bool state) {
    aimAssistEffect->SetActive(state);
}

// ---- Catching

void CarromHole::CheckForPocket() {
    const physics::PhysicsManager& physics = *physics::PhysicsManager::Instance;
    const auto pieces = physics.Obstacles();
    physics.Table().ForEachNear(colliderPositionOfCarromHole, radious, false, [&](int index) {
        const physics::Collider& piece = *pieces[index];
        // The distance runs between centres, so the rim counts as arriving when it equals the sum
        // of the radii: a catch radius of 0.3 and a piece of 0.25 give a reach of 0.55.
        const float reach = piece.colliderRadious + radious;
        if (physics::IsWithin(piece.StepPosition(), colliderPositionOfCarromHole, reach) && piece.IsCollidable())
            Catch(piece.gameObject);
        return true;
    });
}

void CarromHole::Catch(GameObject& piece) {
    if (piece.layer == Layers::kCoin) return OnCoinCaught(*piece.Get<Coin>());
    Striker* striker = piece.layer == Layers::kStriker ? piece.Get<Striker>() : nullptr;
    // Coins drop at any speed. A striker above the limit passes over the pocket, but it is tested
    // again at each step and can still drop if it slows down within reach.
    if (striker && Length(striker->myRigidbody->LinearVelocity()) <= striker->maxVelocityOfPocket)
        OnStrikerCaught(*striker);
}

void CarromHole::OnCoinCaught(Coin& coin) {
    const rules::PlayerTeam* team = TeamOnTurn();
    // Without a team there is no shot to enter the coin in, so it stays in play.
    if (!team) return;
    rules::BaseCarromGame& variant = *GameManager::Instance->currentCarromGame;
    variant.PlayPocketSFX(&coin);
    // This decides only whether the burst plays. An opponent's coin sinks and is recorded just the
    // same, without the celebration.
    const bool isWelcome = coin.type == core::CoinType::KING || variant.carromGame == core::CarromGame::FREE_STYLE ||
                           coin.type == team->coinType;
    if (isWelcome) PlayPocketEffect(coin);
    StartPocketing(PocketCoin(coin));
}

void CarromHole::OnStrikerCaught(Striker& striker) {
    if (TeamOnTurn()) StartPocketing(PocketStriker(striker));
    core::SoundManager::PlayStrikerFoul();
}

void CarromHole::PlayPocketEffect(const Coin& coin) {
    const BoardSettings& settings = BoardSettings::Get();
    const core::DataManager* data = core::DataManager::Instance;
    // Stars need both a DataManager and its pocketToggle; in a scene without the manager the
    // sparkles play.
    ParticleSystem& burst = data && data->pocketToggle ? *starBurst : *sparkleBurst;
    burst.settings.colors = {coin.type == core::CoinType::KING ? settings.queenBurstColor : settings.coinBurstColor};
    burst.Play();
}

// ---- Sinking

// Every routine counts: were the pocket ready after the first of two coins, the second routine could hide a coin that
// the rules had already put back.
bool CarromHole::IsHoleReadyToTurnOver() const {
    return std::ranges::none_of(pocketings, &RoutineHandle::IsRunning);
}

void CarromHole::StartPocketing(Routine pocketing) {
    // Finished handles are dropped here, before a new one is added, so the list does not grow with
    // every piece pocketed during a match.
    std::erase_if(pocketings, std::not_fn(&RoutineHandle::IsRunning));
    pocketings.push_back(StartCoroutine(std::move(pocketing)));
}

Routine CarromHole::PocketCoin(Ref<Coin> coin) {
    Carrom::Instance->RemoveCoin(*coin);
    CurrentShot().pocketedCoins.push_back(coin);
    // The coin is already in the shot's list while it sinks, but the pocket stays unready until it
    // has also been hidden.
    co_await Sink(coin->myCollider, coin->mySpriteRenderer);
    DeactivateCoin(*coin);
}

Routine CarromHole::PocketStriker(Ref<Striker> striker) {
    CurrentShot().isStrikerPocketed = true;
    co_await Sink(striker->gameObject.Get<physics::Collider>(), striker->mySpriteRenderer);
    // The striker can disappear during the wait, so the reference is tested again.
    if (striker) striker->Hide();
    if (const core::GameplayUIManager* ui = core::GameplayUIManager::Instance)
        ui->gameplayView->panelInGameMessageView->ShowView("Foul", "Potting a striker is Foul", {}, false);
}

Routine CarromHole::Sink(Ref<physics::Collider> piece, Ref<SpriteRenderer> picture) {
    return Sink(std::move(piece), std::move(picture), kSinkSeconds, waitTime);
}

Routine CarromHole::Sink(Ref<physics::Collider> piece, Ref<SpriteRenderer> picture, float seconds, float pause) {
    piece->isActive = false;
    piece->rigidbodyOfObject.ResetToDefault();
    // The shrinking runs as a routine of its own beside this one. The wait below therefore has to
    // cover its length as well as the pause.
    StartCoroutine(Shrink(piece->gameObject, picture, seconds));
    // With 0.1 seconds of shrinking and a pause of 0.5, the caller hides the piece after 0.6
    // seconds.
    co_await Seconds(pause + seconds);
}

Routine CarromHole::Shrink(Ref<GameObject> piece, Ref<SpriteRenderer> picture, float seconds) {
    // The starting values are read once. Read inside the tween, they would already include the
    // previous frame's change and the motion would no longer be linear.
    const Vec2 position = piece->Position();
    const Vec2 scale = piece->LocalScale();
    const Color color = picture->color;
    co_await Tween(seconds, [&](float t) {
        // The piece may be destroyed while the tween is still running.
        if (!piece) return;
        // The target is the pocket's own position, not the catch circle's centre, which offset may
        // have moved.
        piece->SetPosition(Lerp(position, gameObject.Position(), t));
        // The final scale is absolute, not a share of the old one: a piece at scale 1 passes 0.95
        // halfway and ends at 0.9.
        piece->SetLocalScale(Lerp(scale, Vec2(kSunkScale), t));
        picture->color = Lerp(color, kSunkColor, t);
    });
}

void CarromHole::DeactivateCoin(Coin& coin) {
    coin.Deactivate();
    CheckForGameMode(coin.type);
}

void CarromHole::CheckForGameMode(core::CoinType coinType) {
    const core::GameManager* game = core::GameManager::Instance;
    // offlineAIGameMode is used only after the mode has been confirmed as OFFLINE_AI; other modes
    // hear nothing from here.
    if (game && game->currentGameMode && game->currentGameMode->gameMode == core::GameMode::OFFLINE_AI)
        game->offlineAIGameMode->OnCoinPocket(coinType);
}

}  // namespace game::board
