/*
 * Fills in a striker's card from its inventory record: three stats, the level, and the cards
 * gathered towards the next step. Show clears any preview, so PreviewUpgrade has to come after it.
 */
#include "game/shop/equipment/StrikerFigures.h"

#include "game/economy/inventory/StrikerInventoryInfo.h"

namespace game::shop {
namespace {

// Sent as `preview` when no stat is to pulse.
constexpr int kNoPreview = -1;

}  // namespace

StrikerFigures::StrikerFigures(const GameObject& card)
    : stats(card.Find("stats")), progress(card), currentLevel(card.Find("currentLevel")) {}

void StrikerFigures::Show(const economy::StrikerInventoryInfo& striker) const {
    stats.Set("power", striker.currentStats.ValueOf(core::StateType::POWER));
    stats.Set("aim", striker.currentStats.ValueOf(core::StateType::AIM_LENGTH));
    stats.Set("time", striker.currentStats.ValueOf(core::StateType::TIME_OF_SHOT));
    stats.Set("preview", kNoPreview);
    currentLevel.SetActive(striker.IsUnlocked());
    currentLevel.SetNumber(striker.currentLevel);

    // At the top level there is no further target, so the upgrade requirements are not read.
    if (striker.currentStrikerState == economy::StrikerState::MAX_LEVEL_REACHED) return progress.ShowMax();
    const economy::StrikerUpgradeInfo& required = striker.GetMyStrikerUpgradeInfo();
    // A locked striker counts towards its unlock and an owned one towards its next level.
    progress.Show(striker.currentLevelStrikerCards, striker.IsUnlocked()
                                                        ? required.numberOfRequiredCardsToUpgradeStriker
                                                        : required.numberOfRequiredCardsToUnlockStriker);
}

void StrikerFigures::PreviewUpgrade(const economy::StrikerInventoryInfo& striker) const {
    // The current stats are compared with the striker's final ones; a null result leaves nothing
    // pulsing.
    const auto* next = striker.currentStats.GetMinimumValuedState(striker.GetMyStrikerInfo().finalStats.stateValues);
    stats.Set("preview", next ? static_cast<int>(next->stateType) : kNoPreview);
}

}  // namespace game::shop
