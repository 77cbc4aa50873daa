#pragma once

#include "game/core/Values.h"
#include "game/economy/catalogue/BaseItemInfo.h"

namespace game::economy {

/// Cards of one rarity that a shop chest is sure to hold.
struct GuaranteedCardData {
    core::Range amountRange;
    RarityType rarityTypeOfCard = RarityType::STANDARD;
};
BOOST_DESCRIBE_STRUCT(GuaranteedCardData, (), (amountRange, rarityTypeOfCard))

}  // namespace game::economy
