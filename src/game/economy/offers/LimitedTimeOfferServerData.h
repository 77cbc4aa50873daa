#pragma once

#include "game/Game.h"

namespace game::economy {

BOOST_DEFINE_ENUM_CLASS(EquipmentType, STRIKER, PUCK, NONE)

struct OfferInfo {
    /// The striker's or puck set's item id.
    int offerId = 0;
    /// The store's product id.
    std::string offerPackId;
    EquipmentType offerType = EquipmentType::NONE;
    bool isActive = false;
};
BOOST_DESCRIBE_STRUCT(OfferInfo, (), (offerId, offerPackId, offerType, isActive))

struct LimitedTimeOfferServerData {
    bool isOn = false;
    /// On the server's clock.
    std::string offerEndTime;
    std::vector<OfferInfo> offerInfos;
};
BOOST_DESCRIBE_STRUCT(LimitedTimeOfferServerData, (), (isOn, offerEndTime, offerInfos))

}  // namespace game::economy
