/*
 * Ranks the shots that were found. Each gets the profile's points for its type and up to 33 marks
 * each for a short path, a favourable angle and a coin close to its pocket. What counts as long or
 * sharp depends on the type, so the measures are first turned into shares of a limit. The
 * profile's bonus for the king comes on top, and the list is then sorted.
 */
#include "game/ai/planner/ShotScoring.h"

#include "game/ai/behaviour/BaseBehaviourProfile.h"
#include "game/board/Carrom.h"
#include "game/board/Coin.h"

namespace game::ai {
namespace {

using board::Carrom;

/// For each of three measures.
constexpr float kFullMarks = 33;
constexpr float kLongestStraightPath = 20.139814f;

/// How long and how sharp a shot is, each from 0 to 1.
struct Measures {
    float length;
    float angle;
};

float ShareOf(float value, float limit) {
    return InverseLerp(0, limit, value);
}

// The first contact holds the coin's bounce. The accuracy compares the angles on both sides of the
// cushion's normal in degrees: a difference of 0.3 gives 0.7, and one of a degree or more gives 0.
Measures MeasureBank(const AIShot& shot) {
    const Vec2 coin = shot.CoinPosition();
    const Vec2 pocket = shot.HolePosition();
    const Vec2 bounce = shot.intermediateHits.front().middleHitPos;
    const Vec2 normal = shot.intermediateHits.front().middleHitPosNormal;
    const float length = Distance(shot.strikerPos, coin) + Distance(coin, bounce) + Distance(bounce, pocket);
    const float accuracy = 1 - std::abs(Angle(pocket - bounce, normal) - Angle(coin - bounce, normal));
    return {ShareOf(length, kLongestStraightPath), Clamp01(accuracy)};
}

Measures Measure(const AIShot& shot, const BaseBehaviourProfile& profile) {
    const auto scanAngle = static_cast<float>(profile.angleForShotScanning);
    // One leg more than there are contacts: a cushion and the coin make two contacts and three
    // legs, so three diagonals.
    const float longestPath = static_cast<float>(shot.intermediateHits.size() + 1) * Carrom::DIAGONAL;
    switch (shot.type) {
        case AIShotType::DIRECT_POCKET:
            return {ShareOf(shot.PathLength(), kLongestStraightPath), ShareOf(shot.CutAngle(), scanAngle)};
        case AIShotType::REBOUNCE_POCKET:
            return {ShareOf(shot.PathLength(), longestPath), ShareOf(shot.CutAngle(), scanAngle)};
        case AIShotType::FOLLOW_POCKET:
            return {ShareOf(shot.PathLength(), longestPath),
                    ShareOf(shot.CutAngle(), static_cast<float>(profile.angleForShotScanningForFollowPocket))};
        case AIShotType::THIRD_POCKET: return MeasureBank(shot);
        default: {
            const Vec2 toCoin = shot.CoinPosition() - shot.strikerPos;
            // Points from the pocket to the coin, so the angle is 0 when the striker and the
            // pocket lie in the same direction from the coin.
            const Vec2 fromPocket = shot.CoinPosition() - shot.HolePosition();
            return {ShareOf(Length(toCoin) + Length(fromPocket), kLongestStraightPath),
                    ShareOf(Angle(toCoin, fromPocket), scanAngle)};
        }
    }
}

int CalculatePriority(const AIShot& shot, const BaseBehaviourProfile& profile) {
    const auto marks = [](float from, float to, float share) { return static_cast<int>(Lerp(from, to, share)); };
    const Measures measures = Measure(shot, profile);
    const float distance = ShareOf(Distance(shot.CoinPosition(), shot.HolePosition()), Carrom::DIAGONAL);
    // Each mark is cut to a whole number before adding: a length share of 0.25 gives 24 rather
    // than 24.75, and a distance share of 0.5 gives 16. The curve decides how many marks an angle
    // earns.
    return profile.GetShotPriority(shot.type) + marks(kFullMarks, 0, measures.length) +
           marks(0, kFullMarks, profile.shotSelectionAngleCurve.Evaluate(measures.angle)) +
           marks(kFullMarks, 0, distance);
}

}  // namespace

void SortShotsBasedOnPriority(std::vector<AIShot>& shots, const BaseBehaviourProfile& profile) {
    // Hitting the coins from behind is an opening, played half of the time.
    const bool isRebouncePriority = Random::Range(0, 2) == 0 && !Carrom::isBreak;
    for (AIShot& shot : shots) {
        // The draw above is made once for the whole list, so these hits are either all scored or
        // all left at 0. They stay in the list as a last resort.
        const bool isScored = shot.type != AIShotType::JUST_HIT_MY_COIN_WITH_REBOUNCE || isRebouncePriority;
        shot.priority = isScored ? CalculatePriority(shot, profile) : 0;
        // Added even to a hit left at 0, which can lift it above other shots. Every shot must have
        // a coin by now.
        if (shot.coin->type == core::CoinType::KING) shot.priority += profile.kingPriority;
    }
    std::ranges::stable_sort(shots, std::greater{}, &AIShot::priority);
}

}  // namespace game::ai
