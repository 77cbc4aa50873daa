#include "game/board/CoinPosition.h"

#include "game/board/BoardSettings.h"
#include "game/core/Values.h"

namespace game::board {
namespace {

/// Six places of the hexagonal lattice at one distance from the centre, in pitches.
struct Ring {
    float distance;
    float firstAngle;
};

constexpr Ring kInner{1, 270};
constexpr Ring kNotches{std::numbers::sqrt3_v<float>, 300};
constexpr Ring kCorners{2, 270};
constexpr Ring kTips{3, 90};

constexpr int kFullHexagonCount = 9;
// The rosette repeats after a third of a turn.
constexpr float kRotationStep = 120.0f / kRotationCount;

/// The places of all slots, such that the first `2 * coinCount + 1` make a figure that is fair to both colours.
std::vector<Vec2> Rosette(int coinCount) {
    std::vector<Vec2> places{Vec2(0)};
    const auto add = [&](Ring ring, int sixth) {
        places.push_back(UnitVector(ring.firstAngle + 60 * float(sixth)) * ring.distance);
    };
    // Each white has a black opposite, and the colours alternate around a full ring.
    const auto addInOppositePairs = [&](Ring ring) {
        for (const int sixth : {0, 3, 2, 5, 4, 1}) add(ring, sixth);
    };

    addInOppositePairs(kInner);
    if (coinCount >= kFullHexagonCount) {
        // The traditional opening, in which the whites form a Y.
        for (int sixth = 0; sixth < 6; ++sixth) {
            add(kCorners, sixth);
            add(kNotches, sixth);
        }
    } else {
        addInOppositePairs(kNotches);
        addInOppositePairs(kCorners);
    }
    addInOppositePairs(kTips);
    return places;
}

CoinPosition MakeLayout(int coinCount, bool hasQueen) {
    CoinPosition layout;
    for (int slot = 0; slot < kCoinSlotCount; ++slot)
        layout.isCoinActive.push_back(slot == 0 ? hasQueen : slot <= 2 * coinCount);

    const std::vector<Vec2> rosette = Rosette(coinCount);
    const float pitch = BoardSettings::Get().rosettePitch;
    for (int rotation = 0; rotation < kRotationCount; ++rotation) {
        auto& positions = layout.clusterRotationPositions.emplace_back().coinPositions;
        for (const Vec2 place : rosette) {
            const Vec2 turned = Rotated(place * pitch, kRotationStep * float(rotation));
            positions.push_back(core::RoundValueHelper::GetRoundedValue(turned));
        }
    }
    return layout;
}

CoinPositionInfo MakeLayouts(core::FreeStyleMode game) {
    CoinPositionInfo info{game};
    for (int count = kMinCoinCount; count <= kMaxCoinCount; ++count)
        info.coinCountInfo.push_back({count, MakeLayout(count, game != core::FreeStyleMode::DISCPOOL)});
    return info;
}

}  // namespace

const CoinPositionInfo& CoinPositionInfo::Of(core::FreeStyleMode carromGame) {
    static const CoinPositionInfo carrom = MakeLayouts(core::FreeStyleMode::BLACK_AND_WHITE);
    static const CoinPositionInfo poolDisk = MakeLayouts(core::FreeStyleMode::DISCPOOL);
    return carromGame == core::FreeStyleMode::DISCPOOL ? poolDisk : carrom;
}

const CoinPosition& CoinPositionInfo::GetCoinPosition(int coinCount) const {
    const auto row = std::ranges::find(coinCountInfo, coinCount, &CoinCountInfo::coinCount);
    if (row == coinCountInfo.end()) throw std::out_of_range(fmt::format("no layout has {} coins a colour", coinCount));
    return row->coinPosition;
}

}  // namespace game::board
