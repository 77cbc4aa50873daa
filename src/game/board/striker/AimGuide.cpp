/*
 * Predicts the striker's path with circle casts and draws it. Predict looks for a coin straight
 * ahead; if there is none, PredictBounce follows a single rebound off the cushion. In both cases a
 * coin that is hit goes to MarkCoin, which shows the ghost striker and the coin's course and looks
 * for a pocket ahead. The lit pocket is remembered in pocketCarromHole from one call to the next,
 * so that its marker can be put out when the aim moves on.
 */
#include "game/board/striker/AimGuide.h"

#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/board/Layers.h"
#include "game/board/pockets/CarromHole.h"
#include "game/board/striker/AimLineImages.h"
#include "game/board/striker/Striker.h"

namespace game::board {
namespace {

// One percent wider than the pieces, so that the guide errs on the side of a touch.
constexpr float kStrikerCastRadius = 0.404f;
constexpr float kPocketCastRadius = 0.26765f;
constexpr float kGapBeforeCoin = 0.1f;
constexpr float kGapBeforeCushion = 1;
constexpr Vec2 kCourseSize{0.3f, 1.5f};
constexpr float kCoinMarkerSize = 0.68f;

std::optional<Hit2D> CastStriker(Vec2 from, Vec2 direction, LayerMask mask) {
    return Physics2D::CircleCast(from, kStrikerCastRadius, direction, Carrom::DIAGONAL, mask);
}

void Stretch(SpriteRenderer& line, Vec2 from, Vec2 to, float gap = 0) {
    const Vec2 direction = Normalized(to - from);
    line.gameObject.SetPosition(from);
    line.gameObject.SetUp(direction);
    // The gap is taken off the far end: from (0, 0) to (0, 5) with a gap of 1, the line is 4 long.
    line.size.y = Distance(from, to - gap * direction);
}

/// The pocket that the coin with this query circle reaches along `direction` without meeting another coin.
CarromHole* PocketAhead(const Collider2D& coin, Vec2 direction) {
    const Vec2 start = coin.gameObject.Position();
    const auto inTheWay = Physics2D::CircleCastAll(start, Coin::RADIUS, direction, Carrom::DIAGONAL, kMaskCoin);
    // The cast starts inside the coin's own circle and can report that coin, so only other coins
    // count as obstacles.
    if (std::ranges::any_of(inTheWay, [&](const Hit2D& hit) { return hit.collider != &coin; })) return nullptr;
    const auto pocket = Physics2D::CircleCast(start, kPocketCastRadius, direction, Carrom::DIAGONAL, kMaskHole);
    return pocket ? pocket->collider->gameObject.Get<CarromHole>() : nullptr;
}

}  // namespace

AimGuide::AimGuide(GameObject& object)
    : Component(object),
      guideOne(AimLineImages::AddDottedLine(object)),
      guideTwo(AimLineImages::AddDottedLine(object)),
      targetTrajectoryParent(object.CreateChild("target")),
      ghost(AimLineImages::AddPicture(targetTrajectoryParent, "aim/ghost", Vec2(2 * Striker::RADIUS),
                                      SortingOrder::kAimLine + 2)),
      course(AimLineImages::AddPicture(targetTrajectoryParent, "aim/course", kCourseSize, SortingOrder::kAimLine + 2,
                                       {0.5f, -2 * Coin::RADIUS / kCourseSize.y})),
      coinMarker(AimLineImages::AddPicture(targetTrajectoryParent, "aim/ring", Vec2(kCoinMarkerSize),
                                           SortingOrder::kAimLine + 3)) {
    Clear(true);
}

void AimGuide::Predict(Vec2 start, Vec2 direction) {
    const auto coin = CastStriker(start, direction, kMaskCoin);
    // guideOne is the leg up to a cushion. A direct hit has no such leg and is drawn with guideTwo
    // alone.
    guideOne.gameObject.SetActive(!coin);
    guideTwo.gameObject.SetActive(true);
    if (coin) {
        Stretch(guideTwo, start, coin->point, kGapBeforeCoin);
        MarkCoin(*coin);
    } else if (const auto wall = CastStriker(start, direction, kMaskBorder)) {
        PredictBounce(start, direction, *wall);
    }
}

void AimGuide::PredictBounce(Vec2 start, Vec2 direction, const Hit2D& wall) {
    // Mirrors the direction at the cushion: (0.6, 0.8) against a normal of (0, -1) leaves as (0.6,
    // -0.8).
    const Vec2 rebound = Reflect(direction, wall.normal);
    // The striker's centre at the touch, one radius away from the point of contact on the cushion.
    const Vec2 bounce = wall.point + Striker::RADIUS * wall.normal;
    // The drawn path goes on to the cushion, where the player sees the striker's rim touch.
    const Vec2 corner = bounce + Striker::RADIUS * Normalized(bounce - start);
    Stretch(guideOne, start, corner);
    // The casts start from the centre at bounce, while the lines are drawn from corner; mixing the
    // two up would shift the predicted hit.
    if (const auto coin = CastStriker(bounce, rebound, kMaskCoin)) {
        Stretch(guideTwo, corner, coin->point, kGapBeforeCoin);
        MarkCoin(*coin);
    } else if (const auto nextWall = CastStriker(bounce, rebound, kMaskBorder)) {
        Stretch(guideTwo, corner, nextWall->point, kGapBeforeCushion);
        // Keeps the two lines just drawn and removes only the target pictures left from an earlier
        // aim.
        Clear(false);
        HighlightPocket(nullptr);
    }
}

void AimGuide::MarkCoin(const Hit2D& hit) {
    const Vec2 coinPosition = hit.collider->gameObject.Position();
    // The coin is driven along the line from the point of contact through its centre, whatever the
    // striker's own direction.
    const Vec2 coinDirection = Normalized(coinPosition - hit.point);
    targetTrajectoryParent.SetActive(true);
    targetTrajectoryParent.SetPosition(hit.point);
    targetTrajectoryParent.SetUp(coinDirection);
    // The centroid is where the cast circle's centre stands at the touch. The ghost and the ring
    // are placed after their parent, since moving the parent afterwards would carry them along.
    ghost.gameObject.SetPosition(hit.centroid);
    coinMarker.gameObject.SetPosition(coinPosition);
    HighlightPocket(PocketAhead(*hit.collider, coinDirection));
}

void AimGuide::HighlightPocket(CarromHole* pocket) {
    // A pocket that stays the target is not switched off in between. It is switched on again below
    // at each call, which also restores a marker hidden by onAimAssistConsumed.
    if (pocketCarromHole && pocketCarromHole != pocket) pocketCarromHole->OnAimAssist(false);
    pocketCarromHole = pocket;
    if (pocket) pocket->OnAimAssist(true);
}

// Does not touch the pocket's marker, which is why PredictBounce also calls HighlightPocket with
// null.
void AimGuide::Clear(bool includingPath) {
    targetTrajectoryParent.SetActive(false);
    if (!includingPath) return;
    guideOne.gameObject.SetActive(false);
    guideTwo.gameObject.SetActive(false);
}

}  // namespace game::board
