#pragma once

#include "game/Game.h"
#include "game/shop/equipment/CardProgress.h"

namespace game::economy {
struct StrikerInventoryInfo;
}

namespace game::shop {

/// The level, card count and three stats on a striker's card.
class StrikerFigures {
public:
    explicit StrikerFigures(const GameObject& card);

    void Show(const economy::StrikerInventoryInfo& striker) const;
    /// Pulses the stat that the next level raises, until the next `Show`.
    void PreviewUpgrade(const economy::StrikerInventoryInfo& striker) const;

    const Widget stats;

private:
    CardProgress progress;
    Text currentLevel;
};

}  // namespace game::shop
