#pragma once

#include <memory>

#include "engine/services/Advertisements.h"

namespace game::services {

/// The advertisement network of a build without a real one: a card of the house's own, with a countdown, over the
/// game. A rewarded video pays when the player closes it after the countdown; one left early only ends.
class HouseAdvertisements final : public engine::Advertisements {
public:
    std::unique_ptr<engine::Advertisement> Create(engine::Advertisement::Kind kind, std::string placementId,
                                                  engine::Advertisement::Listener listener) override;

    /// For tests: false makes every load fail, as when the network has nothing to show.
    bool hasFill = true;
};

}  // namespace game::services
