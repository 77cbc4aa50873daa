/*
 * Picks shots for the seat on turn from the present layout of the board. PlanDecentShot combines
 * each wanted coin, pocket and free striker place, drops combinations that are blocked or cut too
 * thinly, and keeps the one with the lowest difficulty. If none is left, it returns a random hard
 * shot near a wanted coin. PlanWildShot needs only a free place.
 */
#include "support/DecentShot.h"

#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/board/pockets/CarromHole.h"
#include "game/board/striker/PlayerSide.h"
#include "game/board/striker/Striker.h"
#include "game/core/match/GameManager.h"
#include "game/rules/modes/BaseGameMode.h"
#include "game/rules/seats/BasePlayer.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/rules/variants/BaseCarromGame.h"

namespace support {
namespace {

using namespace game;
using board::Carrom;
using board::Coin;
using board::Striker;

constexpr int kPlaces = 20;
// The distance between the two centres when striker and coin touch.
constexpr float kReach = Coin::RADIUS + Striker::RADIUS;
constexpr float kThinnestCut = 68;

const rules::BasePlayer& Shooter() {
    return *core::GameManager::Instance->currentGameMode->currentPlayer;
}

/// The coins that may be potted without losing the match or fouling.
std::vector<const Coin*> WantedCoins() {
    const rules::BaseCarromGame& variant = *core::GameManager::Instance->currentCarromGame;
    const bool isFreeStyle = variant.carromGame == core::CarromGame::FREE_STYLE;
    const rules::PlayerTeam& team = *Shooter().team;
    std::vector<const Coin*> wanted;
    const Coin* queen = nullptr;
    for (const Coin* coin : Carrom::Instance->coins) {
        if (coin->type == core::CoinType::KING) {
            queen = coin;
        } else if (isFreeStyle || coin->type == team.coinType) {
            wanted.push_back(coin);
        }
    }
    // The queen has to go before the last coin, so with one coin or none left she is the sole
    // target.
    if (queen && wanted.size() <= 1) return {queen};
    if (queen && (isFreeStyle || team.isOurCoinPocketedOnce)) wanted.push_back(queen);
    return wanted;
}

/// With room to spare, since a dragged slider lands only near its mark.
std::vector<float> FreePlaces() {
    std::vector<float> places;
    // Tries 21 places: ratios 0, 0.05, 0.1 and so on up to 1.
    for (int place = 0; place <= kPlaces; ++place) {
        const float ratio = static_cast<float>(place) / kPlaces;
        const Vec2 spot = Shooter().side->GetPosFromNormalizeValue(ratio);
        const auto isNear = [&](const Coin* coin) {
            return Distance(coin->gameObject.Position(), spot) < kReach + 0.05f;
        };
        if (std::ranges::none_of(Carrom::Instance->coins, isNear)) places.push_back(ratio);
    }
    // Callers need at least one place, so a fully blocked baseline yields the striker's present
    // one.
    if (places.empty()) places.push_back(Shooter().striker->GetNormalizePos());
    return places;
}

bool IsPathClear(Vec2 from, Vec2 to, float clearance, const Coin* target) {
    const Vec2 path = to - from;
    return std::ranges::none_of(Carrom::Instance->coins, [&](const Coin* coin) {
        const Vec2 centre = coin->gameObject.Position();
        // The quotient is the share of the path at which it passes closest to the coin. For a path
        // from (0,0) to (4,0) and a coin at (1,2) it is 4/16, which gives the point (1,0) and a
        // distance of 2. The two ends must differ, or this divides by zero.
        const Vec2 nearest = Lerp(from, to, Dot(centre - from, path) / Dot(path, path));
        return coin != target && Distance(centre, nearest) < clearance;
    });
}

template <class Entry>
Entry AnyOf(const std::vector<Entry>& entries) {
    // at throws on an empty list, so there must be an entry to draw.
    return entries.at(Random::Range(0, static_cast<int>(entries.size())));
}

}  // namespace

PlannedShot PlanDecentShot() {
    const std::vector<const Coin*> wanted = WantedCoins();
    const std::vector<float> places = FreePlaces();
    const float anyPlace = AnyOf(places);
    const Vec2 anyAim = AnyOf(wanted)->gameObject.Position() + 0.4f * Random::InsideUnitCircle();
    PlannedShot best{anyPlace, Normalized(anyAim - Shooter().side->GetPosFromNormalizeValue(anyPlace)), 1};

    // Lower is better, with the ideal cut at 20. A coin 2 units from the pocket costs 6 at a cut
    // of 20 and 26 at a cut of 40, each plus a draw of up to 10, so the draw cannot reverse these
    // two.
    float leastDifficulty = std::numeric_limits<float>::max();
    for (const Coin* coin : wanted) {
        const Vec2 centre = coin->gameObject.Position();
        for (const board::CarromHole* hole : Carrom::Instance->holes) {
            const Vec2 toPocket = hole->gameObject.Position() - centre;
            // The striker's centre at impact: behind the coin on the line from the pocket, so that
            // the push sends the coin towards the pocket.
            const Vec2 contact = centre - kReach * Normalized(toPocket);
            const bool fitsOnBoard =
                std::max(std::abs(contact.x), std::abs(contact.y)) < Carrom::SIDE_LENGTH / 2 - Striker::RADIUS;
            if (!fitsOnBoard || !IsPathClear(centre, centre + toPocket, 2 * Coin::RADIUS, coin)) continue;
            for (const float ratio : places) {
                const Vec2 start = Shooter().side->GetPosFromNormalizeValue(ratio);
                const float cut = Angle(contact - start, toPocket);
                // A full hit lets the striker follow the coin in; the draw keeps a miss from being repeated for ever.
                const float difficulty = std::abs(cut - 20) + 3 * Length(toPocket) + Random::Range(0.0f, 10.0f);
                if (cut > kThinnestCut || difficulty >= leastDifficulty || !IsPathClear(start, contact, kReach, coin))
                    continue;
                leastDifficulty = difficulty;
                // Longer and thinner shots need more power: a distance of 5 and a cut of 30 give
                // 0.3 + 0.15 + 0.2 = 0.65.
                best = {ratio, Normalized(contact - start), Clamp01(0.3f + 0.03f * Length(toPocket) + cut / 150)};
            }
        }
    }
    return best;
}

PlannedShot PlanWildShot() {
    return {AnyOf(FreePlaces()), UnitVector(Random::Range(0.0f, 360.0f)), Random::Range(0.2f, 1.0f)};
}

}  // namespace support
