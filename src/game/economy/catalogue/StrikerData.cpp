/*
 * Looks up strikers and their card counts, derives stats by level and converts stats into play
 * values. Levels are not stored: they are replayed from `initialStats` by `RaiseTowards`, so a
 * change to that rule changes the stats at every level in between. `UpdateStats` replaces the
 * strikers alone and leaves the card counts and ranges as they are.
 */
#include "game/economy/catalogue/StrikerData.h"

#include "game/economy/catalogue/Sheet.h"

namespace game::economy {
namespace {

using core::StateType;

// Stat 1 gives `range.x` and stat 10 gives `range.y`; stat 4 lies 3/9, a third, of the way
// between. Stats outside 1 to 10 are held at the ends.
float PlayValue(core::Range range, int stat) {
    const float share = float(stat - StrikerStats::kLowest) / (StrikerStats::kHighest - StrikerStats::kLowest);
    return Lerp(range.x, range.y, Clamp01(share));
}

StrikerStats ReadStats(const Sheet::Row& row, std::string_view stage) {
    const auto stat = [&](std::string_view name) { return row.Int(fmt::format("Striker {} {} Stat", name, stage)); };
    return StrikerStats::Of(stat("Power"), stat("Aim"), stat("Time"));
}

}  // namespace

// Level 1 is `initialStats`. From 2, 3, 2 towards 4, 4, 3, level 2 is 3, 3, 2 and level 3 is 3, 3,
// 3.
StrikerStats StrikerInfo::StatsAtLevel(int level) const {
    StrikerStats stats = initialStats;
    while (level > 1 && stats.RaiseTowards(finalStats)) --level;
    return stats;
}

// The replay stops by itself once no stat can rise. In the example above the sums are 7 and 11, so
// the highest level is 5.
int StrikerInfo::MaxLevel() const {
    return 1 + StatsAtLevel(std::numeric_limits<int>::max()).Sum() - initialStats.Sum();
}

const StrikerInfo* StrikerData::FindStriker(int itemId) const {
    const auto found = std::ranges::find(strikerInfos, itemId, &StrikerInfo::itemId);
    return found == strikerInfos.end() ? nullptr : &*found;
}

const StrikerInfo& StrikerData::GetStriker(int itemId) const {
    if (const StrikerInfo* striker = FindStriker(itemId)) return *striker;
    throw std::out_of_range(fmt::format("The catalogue has no striker {}", itemId));
}

const StrikerUpgradeInfo& StrikerData::GetUpgradeInfo(RarityType rarity) const {
    const auto found = std::ranges::find(strikerUpgradeInfos, rarity, &StrikerUpgradeInfo::rarityType);
    if (found != strikerUpgradeInfos.end()) return *found;
    throw std::out_of_range("The catalogue has no card counts for rarity " + base::EnumName(rarity));
}

float StrikerData::MaxPower(const StrikerStats& stats) const {
    return PlayValue(powerRange, stats.ValueOf(StateType::POWER));
}

float StrikerData::AimLength(const StrikerStats& stats) const {
    return PlayValue(aimLengthRange, stats.ValueOf(StateType::AIM_LENGTH));
}

float StrikerData::TurnTime(const StrikerStats& stats) const {
    return PlayValue(timeRange, stats.ValueOf(StateType::TIME_OF_SHOT));
}

void StrikerData::UpdateStats(std::string_view csv) {
    std::vector<StrikerInfo> imported;
    for (const Sheet::Row& row : Sheet::ItemRows(csv, "Striker Id")) {
        // The values are matched to the fields of `StrikerInfo` by position, so reordering the two
        // prices or the two stats there would still compile and swap them.
        imported.push_back({row.Item("Striker"), row.Int("Striker Initial Cost"), row.Int("Striker Update Cost"),
                            ReadStats(row, "Initial"), ReadStats(row, "Final")});
    }
    strikerInfos = std::move(imported);
}

}  // namespace game::economy
