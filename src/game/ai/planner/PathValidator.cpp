/*
 * Follows a shot backwards, from the contact with the coin over any cushions to the baseline, and
 * then tests whether the striker can be placed there and set off. The contacts are listed in that
 * backward order, so the last one in the list is the first that the striker reaches in play. A
 * shot must arrive with at least one contact. The striker's place is filled in when the baseline
 * is reached, so the checks that read it have to come afterwards. A rejected shot may already have
 * been changed.
 */
#include "game/ai/planner/PathValidator.h"

#include "game/ai/planner/BoardQueries.h"
#include "game/ai/planner/PlannerSettings.h"
#include "game/board/Carrom.h"
#include "game/board/Layers.h"
#include "game/board/striker/PlayerSide.h"

namespace game::ai {
namespace {

constexpr float kLegLength = board::Carrom::DIAGONAL;
// A leg of 10 is cast over 11, so that rounding at its end cannot hide the cushion there.
constexpr float kOvershoot = 1.1f;
constexpr float kMaxReboundCut = 10;
constexpr int kBaselineSteps = 10;

// The true radius is used here, although the cast that found the cushion used the scaled one.
Vec2 StrikerCentreAt(const Hit2D& hit) {
    return hit.point + hit.normal * board::Striker::RADIUS;
}

std::optional<Hit2D> FindNearestCushion(const IntermediateHit& from) {
    if (PassesOverPocket(from.point, StrikerClearance(), from.outDir, kLegLength)) return std::nullopt;
    return Physics2D::CircleCast(from.point, StrikerClearance(), from.outDir, kLegLength, board::kMaskBorder);
}

Vec2 FirstLeg(const AIShot& shot) {
    return shot.intermediateHits.back().point - shot.strikerPos;
}

std::optional<Hit2D> FindFirstCushion(const AIShot& shot) {
    const Vec2 leg = FirstLeg(shot);
    return Physics2D::CircleCast(shot.strikerPos, StrikerClearance(), leg, kOvershoot * Length(leg),
                                 board::kMaskBorder);
}

// Plays the last part forwards: the striker's first leg is mirrored at the cushion and cast
// towards the coin. The line from the striker's centre at the contact to the coin is the way the
// coin will go, and it may differ from the way to the pocket by less than 10 degrees.
bool DoesReboundMeetCoinSquarely(const AIShot& shot) {
    const auto cushion = FindFirstCushion(shot);
    if (!cushion) return false;
    const Vec2 bounce = shot.intermediateHits.back().point;
    const Vec2 coin = shot.CoinPosition();
    const auto contact = Physics2D::CircleCast(bounce, StrikerClearance(), Reflect(FirstLeg(shot), cushion->normal),
                                               Distance(bounce, coin), board::kMaskCoinBorder);
    return contact && Angle(coin - StrikerCentreAt(*contact), shot.HolePosition() - coin) < kMaxReboundCut;
}

AIShotType TypeOfStrikerPot(const AIShot& shot) {
    return shot.intermediateHits.size() == 1 ? AIShotType::DIRECT_POCKET : AIShotType::REBOUNCE_POCKET;
}

}  // namespace

// The ends of the baseline are copied here, so a side that moves needs a new validator. The
// striker is kept by reference and must outlive this object.
PathValidator::PathValidator(const board::Striker& striker)
    : striker(striker), left(striker.side->left.Position()), right(striker.side->right.Position()) {}

bool PathValidator::PocketedByStriker(AIShot& shot) const {
    if (!WalkBack(shot, Cushion::Nearest, true)) return false;
    shot.type = TypeOfStrikerPot(shot);
    return CanSetOff(shot, nullptr);
}

bool PathValidator::PocketedByStrikerForRebounce(AIShot& shot) const {
    if (!WalkBack(shot, Cushion::Last, true) || !CanSetOff(shot, nullptr)) return false;
    shot.type = TypeOfStrikerPot(shot);
    // A path without a cushion has no rebound to play forwards and passes at once.
    return shot.type == AIShotType::DIRECT_POCKET || DoesReboundMeetCoinSquarely(shot);
}

bool PathValidator::JustHitRebounce(AIShot& shot, bool isClearShot) const {
    if (!WalkBack(shot, Cushion::Last, isClearShot)) return false;
    shot.type = AIShotType::JUST_HIT_MY_COIN_WITH_REBOUNCE;
    const IntermediateHit& last = shot.intermediateHits.back();
    // The first leg is tested over a full diagonal, so coins behind the baseline count as well.
    // The forward cast turns down a path with no cushion at the end of its first leg.
    return !CircleCastCoin(nullptr, last.point, StrikerClearance(), last.outDir, kLegLength) &&
           striker.IsPositionValid(shot.strikerPos) && FindFirstCushion(shot);
}

bool PathValidator::PocketedByThirdShot(AIShot& shot) const {
    shot.type = AIShotType::THIRD_POCKET;
    return ReachesBaseline(shot) && CanSetOff(shot, nullptr);
}

// The driver is left out of the test because the striker's first leg ends against it.
bool PathValidator::PocketedByCoin(AIShot& shot, const board::Coin& driver) const {
    shot.type = AIShotType::FOLLOW_POCKET;
    return ReachesBaseline(shot) && CanSetOff(shot, &driver);
}

// Fills in the striker's place and direction only if the way back crosses the baseline between its
// ends. The direction is turned round because the walk runs against the play.
bool PathValidator::ReachesBaseline(AIShot& shot) const {
    const IntermediateHit& last = shot.intermediateHits.back();
    const auto crossing = FindIntersection(last.point, last.point + kLegLength * last.outDir, left, right);
    if (!crossing.crosses) return false;
    shot.strikerPos = crossing.point;
    shot.strikerDir = -last.outDir;
    return true;
}

bool PathValidator::WalkBack(AIShot& shot, Cushion cushion, bool avoidsCoins) const {
    const float radius = StrikerClearance();
    // With a limit of 2, a shot with one contact may gain one cushion. A second would make three
    // contacts and end the loop before the baseline is tested again.
    while (std::ssize(shot.intermediateHits) <= PlannerSettings::Get().collisionCount) {
        if (ReachesBaseline(shot)) return true;
        const IntermediateHit last = shot.intermediateHits.back();
        // Covers only legs that end at a cushion. The leg to the baseline is left to CanSetOff.
        if (avoidsCoins && CircleCastCoin(shot.coin, last.point, radius, last.outDir, kLegLength)) return false;
        const auto wall = cushion == Cushion::Nearest
                              ? FindNearestCushion(last)
                              : MakeCircleCastForWall(last.point, radius, last.outDir, kLegLength);
        if (!wall) return false;
        // A reflection is the same in both directions of travel, so the walk back can use it:
        // (0.6, -0.8) at a cushion with the normal (0, 1) goes on as (0.6, 0.8).
        shot.intermediateHits.push_back(
            {.point = StrikerCentreAt(*wall), .outDir = Reflect(last.outDir, wall->normal)});
    }
    return false;
}

// Needs the striker's place from ReachesBaseline, which sets how far the leg is tested.
bool PathValidator::CanSetOff(const AIShot& shot, const board::Coin* ignored) const {
    const IntermediateHit& last = shot.intermediateHits.back();
    return !CircleCastCoin(ignored, last.point, StrikerClearance(), last.outDir, Length(FirstLeg(shot))) &&
           striker.IsPositionValid(shot.strikerPos);
}

std::optional<Vec2> PathValidator::GetNearestValidPosition(const board::Coin& coin) const {
    const Vec2 middle = striker.side->GetPosition();
    for (int step = 0; step <= kBaselineSteps; ++step) {
        for (const Vec2 end : {left, right}) {
            // Step 3 tries the spots 30% of the way to the left end and then to the right. At step
            // 0 both are the middle. The way to the coin is tested with a coin's width, not the
            // striker's.
            const Vec2 spot = Lerp(middle, end, float(step) / kBaselineSteps);
            if (striker.IsPositionValid(spot) && !IsAnyCoinInBetween(coin, spot)) return spot;
        }
    }
    return std::nullopt;
}

}  // namespace game::ai
