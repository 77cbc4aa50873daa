/*
 * Finds where a coin must touch a cushion to come off it towards the pocket, and from that where
 * the striker must strike the coin. For each cushion a bounce point is guessed, refined, and
 * dropped if a piece is in the way. The resulting direction leads backwards, from the coin to the
 * striker.
 */
#include "game/ai/planner/BankSolver.h"

#include "game/ai/planner/BoardQueries.h"
#include "game/board/Carrom.h"
#include "game/board/Layers.h"

namespace game::ai {
namespace {

constexpr int kPasses = 2;
/// The share of the miss by which a pass turns the coin's line.
constexpr float kCorrection = 0.7f;
constexpr float kToleranceDegrees = 0.9f;

/// The line on which a coin's centre lies when it touches a cushion.
struct CushionLine {
    Vec2 point;
    Vec2 normal;
};

// Each range is narrowed by a coin's radius at both ends: with a radius of 0.5, -10 to 10 becomes
// -9.5 to 9.5.
std::array<CushionLine, 4> CushionLinesThrough(Vec2 middle) {
    const Vec2 inset{board::Coin::RADIUS, -board::Coin::RADIUS};
    const Vec2 x = board::Carrom::Instance->carromHorizontalRange + inset;
    const Vec2 y = board::Carrom::Instance->carromVerticalRange + inset;
    return {{
        {{middle.x, y[1]}, {0, -1}},
        {{x[0], middle.y}, {1, 0}},
        {{middle.x, y[0]}, {0, 1}},
        {{x[1], middle.y}, {-1, 0}},
    }};
}

std::optional<Vec2> FindBounce(Vec2 coin, Vec2 pocket, const CushionLine& cushion) {
    Vec2 bounce = cushion.point;
    for (int pass = 0; pass < kPasses; ++pass) {
        const float miss = SignedAngle(pocket - bounce, Reflect(bounce - coin, cushion.normal));
        // Turning the incoming line turns its reflection the other way, so adding part of the miss
        // closes it. With a cushion along y = 0, the coin at (0, 1) and the pocket at (4, 2), the
        // bounce goes from x = 2 to 1.21 and then 1.34, close to the exact 1.33.
        const Vec2 heading = Rotated(bounce - coin, kCorrection * miss);
        const float approach = Dot(heading, cushion.normal);
        // A line parallel to the cushion never meets it, and the next step would divide by zero.
        if (approach == 0) return std::nullopt;
        bounce = coin + heading * (Dot(cushion.point - coin, cushion.normal) / approach);
        if (Angle(Reflect(heading, cushion.normal), pocket - bounce) <= kToleranceDegrees) return bounce;
    }
    return std::nullopt;
}

}  // namespace

std::vector<IntermediateHit> FindBankContacts(const board::Coin& coin, Vec2 pocket) {
    const Vec2 centre = coin.gameObject.Position();
    std::vector<IntermediateHit> contacts;
    for (const CushionLine& cushion : CushionLinesThrough((centre + pocket) / 2.0f)) {
        const auto bounce = FindBounce(centre, pocket, cushion);
        if (!bounce) continue;
        const Vec2 back = Normalized(centre - *bounce);
        const Vec2 ghost = centre + kStrikerContactDistance * back;
        // The coin is ignored on its own way to the cushion and beside the striker, but on the leg
        // from the bounce to the pocket no coin is.
        const bool isBlocked =
            IsAnyCoinInBetween(coin, *bounce) ||
            CircleCastCoin(nullptr, *bounce, CoinClearance(), pocket - *bounce, Distance(pocket, *bounce)) ||
            OverLapCircleAll(&coin, ghost, StrikerClearance(), board::kMaskCoinBorder);
        if (!isBlocked) contacts.push_back({ghost, back, *bounce, cushion.normal});
    }
    return contacts;
}

}  // namespace game::ai
