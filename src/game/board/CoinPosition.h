#pragma once

#include "game/Game.h"
#include "game/core/Enums.h"

namespace game::board {

/// The queen is in slot 0; white and black alternate after her.
inline constexpr int kCoinSlotCount = 25;
inline constexpr int kMinCoinCount = 5;
inline constexpr int kMaxCoinCount = 12;
/// Every layout comes in this many rotations.
inline constexpr int kRotationCount = 8;

constexpr core::CoinType CoinTypeOfSlot(int slot) {
    if (slot == 0) return core::CoinType::KING;
    return slot % 2 == 1 ? core::CoinType::A : core::CoinType::B;
}
constexpr bool IsValidCoinCount(int coinCount) {
    return coinCount >= kMinCoinCount && coinCount <= kMaxCoinCount;
}
constexpr bool IsValidRotation(int rotation) {
    return rotation >= 0 && rotation < kRotationCount;
}

struct ClusterRotationPosition {
    /// One per slot. They double as the spots to which coins return, so unused slots have real ones too.
    std::vector<Vec2> coinPositions;
};

/// An opening layout in several rotations.
struct CoinPosition {
    std::vector<bool> isCoinActive;
    std::vector<ClusterRotationPosition> clusterRotationPositions;
};

struct CoinCountInfo {
    /// Coins of each colour.
    int coinCount = 0;
    CoinPosition coinPosition;
};

/// The layouts for the coins of one game: pool disk leaves the queen out.
struct CoinPositionInfo {
    /// They last as long as the program.
    static const CoinPositionInfo& Of(core::FreeStyleMode carromGame);

    /// Throws std::out_of_range unless `IsValidCoinCount`.
    const CoinPosition& GetCoinPosition(int coinCount) const;

    core::FreeStyleMode carromGame{};
    std::vector<CoinCountInfo> coinCountInfo;
};

}  // namespace game::board
