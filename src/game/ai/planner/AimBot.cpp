/*
 * Searches for shots the computer could play and leaves them in aiShots, sorted by priority,
 * before calling back. The search is a coroutine spread over many frames: it tries to pot each
 * target in each pocket, then to hit targets off a cushion, then directly. Each family of shots
 * supplies a contact and a PathValidator check, and Sweep tries that contact at a fan of angles,
 * keeping what passes. Weaker kinds of hit are tried when nothing better was found. Pieces may
 * change between frames, so data needed across a pause is held by value.
 */
#include "game/ai/planner/AimBot.h"

#include "game/ai/behaviour/BaseBehaviourProfile.h"
#include "game/ai/planner/BankSolver.h"
#include "game/ai/planner/BoardQueries.h"
#include "game/ai/planner/PathValidator.h"
#include "game/ai/planner/PlannerSettings.h"
#include "game/ai/planner/ShotScoring.h"
#include "game/board/Carrom.h"
#include "game/board/Layers.h"
#include "game/board/striker/PlayerSide.h"
#include "game/core/match/GameManager.h"
#include "game/rules/seats/BasePlayer.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/rules/variants/BaseCarromGame.h"

namespace game::ai {
namespace {

using board::Carrom;
using board::Coin;
using core::CoinType;
using core::GameManager;

constexpr int kCoinsBeforeQueen = 5;
constexpr size_t kMostCoinsForReboundHits = 12;

/// Where a piece's centre is when it touches the coin from `direction`.
IntermediateHit ContactWith(const Coin& coin, Vec2 direction, float distance) {
    // The direction must have length 1 and points away from the coin, towards the piece that
    // arrives.
    return {.point = coin.gameObject.Position() + distance * direction, .outDir = direction};
}

IntermediateHit ContactToPot(const AIShot& pot, float distance) {
    // The contact lies on the far side of the coin from the pocket. With the pocket straight above
    // the coin, the direction is (0, -1) and the striker touches from below.
    return ContactWith(*pot.coin, Normalized(pot.CoinPosition() - pot.HolePosition()), distance);
}

// No contact is recorded, so CutAngle must not be called on such a shot.
AIShot StraightHit(Coin& coin, Vec2 from) {
    return {.type = AIShotType::JUST_HIT_MY_COIN,
            .coin = coin,
            .hole = GetNearestHole(coin),
            .strikerPos = from,
            .strikerDir = Normalized(coin.gameObject.Position() - from)};
}

}  // namespace

void AimBot::StartCalculation(Action onComplete) {
    // The old search is stopped before the list is cleared, since it would otherwise go on adding
    // shots to the new one.
    Stop();
    aiShots.clear();
    // Without a profile or a current game no search starts, and onComplete is not called.
    if (profile && GameManager::Instance->currentCarromGame)
        search = StartCoroutine(Search(FindTargets(), std::move(onComplete)));
}

AimBot::Coins AimBot::FindTargets() const {
    const rules::BaseCarromGame& variant = *GameManager::Instance->currentCarromGame;
    const Carrom& carrom = *Carrom::Instance;
    const bool isFreeStyle = variant.carromGame == core::CarromGame::FREE_STYLE;
    const int pocketed = variant.GetCoinCount(player.team);

    Coins targets;
    if (!player.isCoveringQueen && !variant.IsKingCoverDone() && carrom.coinKing->isActive) {
        const bool isLastChance =
            isFreeStyle ? carrom.coins.size() == 2 : pocketed == GameManager::Instance->coinCount - 1;
        // The queen becomes the sole target when waiting longer would leave no coin to go with it:
        // with a coinCount of 9, at 8 pocketed, or in free style with two coins left on the board.
        if (isLastChance) return {carrom.coinKing};
        // Earlier than that the queen joins the other targets, in free style at once and otherwise
        // from five pocketed coins.
        if (isFreeStyle || (player.team->isOurCoinPocketedOnce && pocketed >= kCoinsBeforeQueen))
            targets.push_back(carrom.coinKing);
    }
    std::ranges::copy_if(carrom.coins, std::back_inserter(targets), [&](const Coin* coin) {
        return isFreeStyle ? coin->type != CoinType::KING : coin->type == player.team->coinType;
    });
    return targets;
}

// The parameters are taken by value because the coroutine outlives the call that starts it, and
// references to the caller's temporaries would dangle.
Routine AimBot::Search(Coins targets, Action onComplete) {
    for (const Ref<Coin>& coin : targets) {
        for (const Ref<board::CarromHole>& hole : Carrom::Instance->holes) {
            const AIShot pot{.coin = coin, .hole = hole};
            // A coin in the way rules out this pocket for the target altogether, follow and
            // cushion shots included.
            if (!IsAnyCoinInBetween(*coin, pot.HolePosition())) co_await SearchPots(pot);
        }
    }
    if (player.team->coins.size() <= kMostCoinsForReboundHits) {
        co_await SearchReboundHits(targets, true);
        // Hits without a clear path are tried when neither pots nor clear rebounds have produced a
        // shot.
        if (aiShots.empty()) co_await SearchReboundHits(targets, false);
    }
    // Direct hits join the list even when pots were found, and the sorting decides between them.
    AddClearHits(targets);
    co_await NextFrame();
    if (aiShots.empty()) {
        Log::Info("No Shots Found");
        AddBlindHits(targets);
        co_await NextFrame();
    }
    // Sorting comes before the callback, so the caller can rely on the order. The list may still
    // be empty.
    SortShotsBasedOnPriority(aiShots, *profile);
    Call(onComplete);
}

Routine AimBot::SearchPots(AIShot pot) {
    const IntermediateHit ghost = ContactToPot(pot, kStrikerContactDistance);
    // The striker must fit at the contact point without touching the border or another coin. The
    // target itself is left out of the test, as the striker touches it there.
    if (!OverLapCircleAll(pot.coin, ghost.point, StrikerClearance(), board::kMaskCoinBorder)) {
        Sweep(pot, ghost, &PathValidator::PocketedByStriker);
        co_await NextFrame();
    }
    co_await SearchFollows(pot);
    // For a rebound the contact point merely has to lie on the board; whether the way there is
    // free is left to the validation.
    if (Carrom::Instance->CheckIfThePointIsInsideCarromDimensions(ghost.point)) {
        Sweep(pot, ghost, &PathValidator::PocketedByStrikerForRebounce);
        co_await NextFrame();
    }
    const std::vector<IntermediateHit> banks = FindBankContacts(*pot.coin, pot.HolePosition());
    for (const IntermediateHit& bank : banks) {
        Sweep(pot, bank, &PathValidator::PocketedByThirdShot);
        co_await NextFrame();
    }
}

Routine AimBot::SearchFollows(AIShot pot) {
    const IntermediateHit contact = ContactToPot(pot, kCoinContactDistance);
    // A driving coin that would overlap the border at the contact point cannot get there, so no
    // driver needs to be tried.
    if (OverLapCircleAll(nullptr, contact.point, CoinClearance(), board::kMaskBorder)) co_return;
    const auto widestAngle = static_cast<float>(profile->angleForShotScanningForFollowPocket);
    // A copy, since the board's list may change between two frames.
    const Coins drivers = Carrom::Instance->coins;
    for (const Coin* driver : drivers) {
        const Vec2 approach = Normalized(driver->gameObject.Position() - contact.point);
        // A driver must be another coin, have a free way to the contact point and approach within
        // the profile's angle of the ideal line. An angle equal to the limit is already refused.
        if (driver == pot.coin.Get() || Angle(contact.outDir, approach) >= widestAngle ||
            IsAnyCoinInBetween(*driver, contact.point)) {
            continue;
        }
        // This replaces the contact of the previous driver. Sweep then appends the striker's
        // contact with the driver, so the list runs from the target back to the striker.
        pot.intermediateHits = {{.point = contact.point, .outDir = approach}};
        Sweep(pot, ContactWith(*driver, approach, kStrikerContactDistance),
              [driver](const PathValidator& path, AIShot& shot) { return path.PocketedByCoin(shot, *driver); });
        co_await NextFrame();
    }
}

Routine AimBot::SearchReboundHits(Coins targets, bool isClearShot) {
    for (const Ref<Coin>& coin : targets) {
        const float ahead = coin->gameObject.Position().y - player.side->gameObject.Position().y;
        // The sign makes the direction point away from the player's side: a coin at y 1 with the
        // side at y -4 gives (0, 1). The striker thus meets the coin from behind, on its way back
        // from a cushion.
        const Vec2 behind(0, (ahead > 0) - (ahead < 0));
        Sweep(
            {.coin = coin, .hole = GetNearestHole(*coin)}, ContactWith(*coin, behind, kStrikerContactDistance),
            [isClearShot](const PathValidator& path, AIShot& shot) { return path.JustHitRebounce(shot, isClearShot); });
        co_await NextFrame();
    }
    co_await NextFrame();
}

void AimBot::AddClearHits(const Coins& targets) {
    const PathValidator path(*player.striker);
    for (Coin* coin : targets) {
        // A coin for which no valid striker position exists adds no shot.
        if (const auto spot = path.GetNearestValidPosition(*coin)) aiShots.push_back(StraightHit(*coin, *spot));
    }
}

// As a last resort the striker shoots from where it stands, with no test of the path. If that spot
// is not valid, the list stays as it is.
void AimBot::AddBlindHits(const Coins& targets) {
    if (!player.striker->IsMyPositionValid()) return;
    for (Coin* coin : targets) aiShots.push_back(StraightHit(*coin, player.striker->gameObject.Position()));
}

void AimBot::Sweep(const AIShot& shot, const IntermediateHit& contact, const Validation& validation) {
    const PathValidator path(*player.striker);
    const auto tryTurn = [&](float degrees) {
        AIShot candidate = shot;
        // Each try starts from a fresh copy, so whatever a validation writes into one candidate
        // cannot reach the next. The turn changes the contact's direction but not its point.
        candidate.intermediateHits.emplace_back(contact).outDir = Rotated(contact.outDir, degrees);
        if (validation(path, candidate)) aiShots.push_back(std::move(candidate));
    };
    tryTurn(0);
    // With a partitionCount of 10 and an angle of 20 there are 5 pairs in steps of 4 degrees, from
    // 4 to 20 on both sides, and 11 tries with the straight one. A count below 2 leaves just the
    // straight try, and the division by pairs is not reached.
    const int pairs = PlannerSettings::Get().partitionCount / 2;
    for (int pair = 1; pair <= pairs; ++pair) {
        const float degrees = static_cast<float>(profile->angleForShotScanning * pair) / static_cast<float>(pairs);
        tryTurn(degrees);
        tryTurn(-degrees);
    }
}

}  // namespace game::ai
